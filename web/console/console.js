// The console of a console program's page, in the ordinary line mode of a
// terminal: what the program writes shows at once, as UTF-8 text; the pupil
// types on the prompt's line, Backspace edits it, Enter sends it with its
// line end, Ctrl+D (or Ctrl+Z, then Enter, as on Windows) ends the input,
// what stands before it on the line sent first. Pasted lines are sent as if
// typed. Lines typed before the program reads wait for it, as in a terminal.
// When the program ends the page says how, and offers to run it again.
//
// The page holds <div id="console" data-program="<name>">, and the program's
// script (bin/<name>.js) defines Program, emscripten's factory of the
// program, and programWasm, its WebAssembly; its standard input and output
// come here (console_io.js). window.ProgramConsole lets the page's editor
// (source_page.js) run another program in the same console: a launch
// function given the run, which calls its write, read and finish.
(function () {
  'use strict';

  var TEXT = {
    label: 'Konsola programu',
    line: 'Wpisz tekst i naciśnij Enter',
    loading: 'Uruchamianie programu…',
    ended: function (status) {
      return 'Program zakończył działanie (kod wyjścia: ' + status + ').';
    },
    crashed: function (why) {
      return 'Program został przerwany z powodu błędu' + (why ? ' (' + why + ')' : '') + '.';
    },
    again: 'Uruchom ponownie',
    stopped: 'Program został zatrzymany.',
    noWebAssembly:
      'Ta przeglądarka nie obsługuje WebAssembly albo jest za stara, więc nie może uruchomić programu. ' +
      'Otwórz tę stronę w nowszej przeglądarce (np. Firefox, Chrome, Edge lub Safari).',
    notLoaded: 'Nie udało się wczytać programu.',
  };
  var CTRL_Z = '^Z';
  // The characters the screen keeps, the latest: a program that writes
  // without end must not fill the page until it freezes.
  var SCROLLBACK = 100000;

  function element(tag, className, text) {
    var made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // One run of a program: the screen, the typed lines it has not read yet,
  // and its end. notes, if given, stand above the screen (the compiler's
  // warnings).
  function Run(box, launch, notes) {
    this.box = box;
    this.launch = launch;
    this.halt = null; // what ends the program at once, if it can be ended
    this.pending = new Uint8Array(0); // typed, not yet read
    this.ended = false; // the pupil ended the input
    this.reader = null; // a read waiting for input: {room, resolve}
    this.over = false;
    this.encoder = new TextEncoder();
    this.decoders = {};
    this.lastSpan = null;
    this.shown = 0; // characters on the screen

    box.textContent = '';
    this.screen = element('div', 'screen');
    this.screen.setAttribute('role', 'log');
    this.screen.setAttribute('aria-label', TEXT.label);
    this.line = element('input', 'line');
    this.line.type = 'text';
    this.line.setAttribute('aria-label', TEXT.line);
    this.line.autocomplete = 'off';
    this.line.spellcheck = false;
    this.line.setAttribute('autocapitalize', 'off');
    this.status = element('p', 'status');
    this.status.setAttribute('role', 'status');
    this.status.textContent = TEXT.loading;
    box.dataset.state = 'running';
    delete box.dataset.exitStatus;
    box.removeAttribute('data-reading');
    if (notes) box.appendChild(notes);
    box.appendChild(this.screen);
    this.screen.appendChild(this.line);
    box.appendChild(this.status);

    var run = this;
    this.line.addEventListener('keydown', function (event) {
      run.key(event);
    });
    this.line.addEventListener('input', function () {
      run.fit();
    });
    this.line.addEventListener('paste', function (event) {
      run.paste(event);
    });
    // A click on the console puts the cursor on the line, unless it selected text.
    this.screen.addEventListener('click', function () {
      var selection = window.getSelection();
      if (!run.over && (!selection || selection.isCollapsed)) run.line.focus();
    });
    this.fit();
    this.line.focus();
    launch(this);
  }

  // The prebuilt program of the page, run on the page itself.
  function prebuilt(run) {
    var module;
    var options = {
      stdio: {
        write: function (fd, bytes) {
          run.write(fd, bytes);
        },
        read: function (fd, room) {
          return run.read(room);
        },
      },
      onAbort: function (why) {
        run.finish(null, why);
      },
      print: function () {},
      printErr: function () {},
    };
    unpack()
      .then(function (wasm) {
        options.wasmBinary = wasm;
        return window.Program(options);
      })
      .then(function (instance) {
        module = instance;
        run.status.textContent = '';
        return module.ccall('main', 'number', [], [], { async: true });
      })
      .then(
        function (status) {
          // What the C library still holds is written, as at a normal exit.
          module._fflush(0);
          run.finish(status);
        },
        function (error) {
          if (error && error.name === 'ExitStatus') run.finish(error.status);
          else run.finish(null, error && (error.message || String(error)));
        }
      );
  }

  // What the program writes: shown at once, each stream decoded as UTF-8 (a
  // letter split between two writes is shown whole, once its end comes).
  Run.prototype.write = function (fd, bytes) {
    if (!this.decoders[fd]) this.decoders[fd] = new TextDecoder('utf-8');
    this.show(this.decoders[fd].decode(bytes, { stream: true }), fd === 2 ? 'error' : 'output');
  };

  Run.prototype.show = function (text, kind) {
    if (!text) return;
    if (!this.lastSpan || this.lastSpan.className !== kind) {
      this.lastSpan = element('span', kind);
      this.screen.insertBefore(this.lastSpan, this.line);
    }
    this.lastSpan.appendChild(document.createTextNode(text));
    this.shown += text.length;
    if (this.shown > SCROLLBACK) this.trim();
    this.line.scrollIntoView({ block: 'nearest' });
  };

  // The screen cut down to its last SCROLLBACK characters.
  Run.prototype.trim = function () {
    var excess = this.shown - SCROLLBACK;
    while (excess > 0 && this.screen.firstChild !== this.line) {
      var first = this.screen.firstChild;
      var length = first.textContent.length;
      if (length <= excess) {
        first.remove();
        if (first === this.lastSpan) this.lastSpan = null;
      } else {
        first.textContent = first.textContent.slice(excess);
        length = excess;
      }
      excess -= length;
      this.shown -= length;
    }
  };

  // A read of standard input: what was typed, at most `room` bytes; nothing
  // once the input has ended; else it waits for the next line.
  Run.prototype.read = function (room) {
    var run = this;
    return new Promise(function (resolve) {
      run.reader = { room: room, resolve: resolve };
      run.serve();
    });
  };

  Run.prototype.serve = function () {
    // While a read waits for more than was typed, the console says so
    // (data-reading), for what drives it from outside; a run that is over
    // (ended, or put aside for another) says nothing more.
    if (this.over) return;
    var waits = this.reader !== null && this.pending.length === 0 && !this.ended;
    this.box.toggleAttribute('data-reading', waits);
    if (!this.reader || waits) return;
    var size = Math.min(this.reader.room, this.pending.length);
    var bytes = this.pending.slice(0, size);
    this.pending = this.pending.slice(size);
    var resolve = this.reader.resolve;
    this.reader = null;
    resolve(bytes);
  };

  // The pupil's line, sent: echoed on the screen and queued for the program.
  Run.prototype.send = function (text, lineEnd) {
    var typed = text + (lineEnd ? '\n' : '');
    this.show(typed, 'typed');
    var bytes = this.encoder.encode(typed);
    var joined = new Uint8Array(this.pending.length + bytes.length);
    joined.set(this.pending);
    joined.set(bytes, this.pending.length);
    this.pending = joined;
    this.line.value = '';
    this.fit();
    this.serve();
  };

  Run.prototype.endInput = function () {
    this.ended = true;
    this.serve();
  };

  Run.prototype.key = function (event) {
    if (this.over || event.isComposing) return;
    var value = this.line.value;
    if (event.key === 'Enter') {
      event.preventDefault();
      var stop = value.indexOf(CTRL_Z);
      if (stop < 0) {
        this.send(value, true);
      } else {
        // Ctrl+Z, then Enter: what stands before it is sent as it is, and the input ends.
        if (stop > 0) this.send(value.slice(0, stop), false);
        this.line.value = '';
        this.show(CTRL_Z + '\n', 'typed');
        this.endInput();
      }
    } else if (event.ctrlKey && !event.altKey && (event.key === 'd' || event.key === 'D')) {
      event.preventDefault();
      // As in a terminal: a line typed so far is sent without its line end;
      // on an empty line the input ends.
      if (value) this.send(value, false);
      else this.endInput();
    } else if (event.ctrlKey && !event.altKey && (event.key === 'z' || event.key === 'Z')) {
      event.preventDefault();
      this.line.setRangeText(CTRL_Z, this.line.selectionStart, this.line.selectionEnd, 'end');
      this.fit();
    }
  };

  // Pasted lines are typed at the cursor one after another, each with its
  // Enter; a last line without one stays on the line, before what followed
  // the cursor.
  Run.prototype.paste = function (event) {
    var text = (event.clipboardData || window.clipboardData).getData('text');
    if (!/[\r\n]/.test(text)) return;
    event.preventDefault();
    var value = this.line.value;
    var after = value.slice(this.line.selectionEnd);
    var lines = (value.slice(0, this.line.selectionStart) + text).replace(/\r\n?/g, '\n').split('\n');
    for (var i = 0; i < lines.length - 1; i++) this.send(lines[i], true);
    var last = lines[lines.length - 1];
    this.line.value = last + after;
    this.line.setSelectionRange(last.length, last.length);
    this.fit();
  };

  // The line is as wide as what is typed in it, so it stays on the prompt's line.
  Run.prototype.fit = function () {
    this.line.style.width = Math.max(1, this.line.value.length + 1) + 'ch';
  };

  // Ends the program at the pupil's word.
  Run.prototype.stop = function () {
    if (this.over) return;
    if (this.halt) this.halt();
    this.finish(null, null, true);
  };

  // The end of the run: an exit status, or a crash with what was said of it,
  // or the pupil's stop.
  Run.prototype.finish = function (status, crash, stopped) {
    if (this.over) return;
    this.over = true;
    var hadFocus = this.box.contains(document.activeElement);
    for (var fd in this.decoders) this.show(this.decoders[fd].decode(), Number(fd) === 2 ? 'error' : 'output');
    this.line.remove();
    this.box.removeAttribute('data-reading');
    var crashed = status === null || status === undefined;
    this.box.dataset.state = stopped ? 'stopped' : crashed ? 'crashed' : 'ended';
    if (!crashed) this.box.dataset.exitStatus = String(status);
    this.status.textContent = stopped ? TEXT.stopped : crashed ? TEXT.crashed(crash) : TEXT.ended(status);
    var again = element('button', 'again', TEXT.again);
    again.type = 'button';
    var box = this.box;
    var launch = this.launch;
    again.addEventListener('click', function () {
      window.ProgramConsole.current = new Run(box, launch);
    });
    this.box.appendChild(again);
    // Keys typed after the end (an Enter too many) must not start it again:
    // the focus stays on the console, from where Tab reaches the button.
    if (hadFocus) {
      this.box.tabIndex = -1;
      this.box.focus();
    }
    this.box.dispatchEvent(new Event('programend'));
  };

  // The program's WebAssembly, which its script holds gzip'd in base64
  // (embed_wasm.js).
  function unpack() {
    var text = atob(window.programWasm);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer().then(function (buffer) {
      return new Uint8Array(buffer);
    });
  }

  function begin() {
    var box = document.getElementById('console');
    if (!box) return;
    if (typeof WebAssembly !== 'object' || typeof DecompressionStream !== 'function') {
      box.textContent = '';
      box.appendChild(element('p', 'status', TEXT.noWebAssembly));
      box.dataset.state = 'unsupported';
      return;
    }
    if (typeof window.Program !== 'function' || typeof window.programWasm !== 'string') {
      box.textContent = '';
      box.appendChild(element('p', 'status', TEXT.notLoaded));
      box.dataset.state = 'crashed';
      return;
    }
    window.ProgramConsole = {
      box: box,
      current: null,
      prebuilt: prebuilt,
      // Ends what runs in the console, saying nothing, and empties it.
      clear: function () {
        var last = this.current;
        if (last && !last.over) {
          if (last.halt) last.halt();
          last.over = true;
        }
        this.current = null;
        box.textContent = '';
        box.removeAttribute('data-reading');
      },
      // Runs a program in the console, in place of whatever runs there.
      run: function (launch, notes) {
        this.clear();
        this.current = new Run(box, launch, notes);
        return this.current;
      },
    };
    window.ProgramConsole.run(prebuilt);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', begin);
  else begin();
})();
