# Sourced by the tests of a console window's end. typing_steps <typed>
# <enter>: the pty_dialogue steps, each in single quotes, that type <typed> a
# line at a time, each line's end typed as <enter>, a rest without one as it
# is. <typed> holds no single quote.
typing_steps() {
  rest=$1
  while [ -n "$rest" ]; do
    case $rest in
      *"
"*) printf " '<%s%s'" "${rest%%"
"*}" "$2"; rest=${rest#*"
"} ;;
      *) printf " '<%s'" "$rest"; rest="" ;;
    esac
  done
}
