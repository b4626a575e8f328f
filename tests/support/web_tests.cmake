# The site of the browser build's programs, and the tests of their pages in
# headless Chromium (tests/web/), from the Linux build. They are there when
# the build is told where the browser build's programs are:
#   cmake -S . -B build -DWEB_BIN=<absolute path of build-web/bin>
# The site is made in WEB_SITE (packaging/web); its console pages get their
# editor and compiler when told where npm's packages are
# (-DNPM_MODULES=$(script/npm_modules)). A test in the browser runs
# its command through WITH_BROWSER, which skips it, with the reason, on a
# machine where no headless Chromium can run.
set(WEB_BIN "" CACHE PATH "The browser build's bin folder, whose programs the site holds")
set(NPM_MODULES "" CACHE PATH "The folder holding npm's pinned packages in node_modules/ (script/npm_modules)")
set(WEB_SITE ${CMAKE_BINARY_DIR}/web/teaching-programs)
# Whether the console pages get their editor and compiler.
set(WEB_EDITOR OFF)
if(NPM_MODULES AND EXISTS ${NPM_MODULES}/node_modules/@yowasp/clang/gen/bundle.js)
  set(WEB_EDITOR ON)
endif()
set(WITH_BROWSER ${PROJECT_SOURCE_DIR}/tests/web/with_browser)
set(CONSOLE_PAGE ${PROJECT_SOURCE_DIR}/tests/web/console_page)
set(COMPILED_PAGE ${PROJECT_SOURCE_DIR}/tests/web/compiled_page)
