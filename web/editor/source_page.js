// The source of a console exercise's page, in an editor (editor.js) the
// pupil may change it in, with its buttons: "Uruchom" runs it in the page's
// console (unchanged, the prebuilt program; changed, compiled in the page
// first, by compiler_page.js), "Zatrzymaj" ends the compile or the program,
// "Przywróć oryginał" (after asking) puts the original back, "Pobierz plik"
// saves the text as it stands under the file's name.
//
// Every change is kept in the browser's localStorage as it is made, under
// the site's version and the program's name. A page of a new version takes
// the pupil's copy from an older one, and says so if the original changed.
// The program last compiled from a changed source is kept there too, gzip'd,
// so that running that source again, after a reload too, needs no compiler;
// it gives way whenever the pupil's text needs the room.
(function () {
  'use strict';

  var TEXT = {
    editor: function (name) {
      return 'Kod źródłowy ' + name;
    },
    run: 'Uruchom',
    stop: 'Zatrzymaj',
    restore: 'Przywróć oryginał',
    restoreAsk: 'Przywrócić oryginalny kod? Twoje zmiany w tym pliku przepadną.',
    restoreYes: 'Tak, przywróć',
    restoreNo: 'Anuluj',
    changedOriginal:
      'Oryginał tego programu zmienił się w nowej wersji strony. Widzisz swoją zmienioną kopię; ' +
      '„Przywróć oryginał” wczyta nowy oryginał.',
    notSaved:
      'Ta przeglądarka nie pozwala zapisać zmian na tej stronie: pobierz plik („Pobierz plik”), zanim ją zamkniesz.',
    loading: function (done, total) {
      return 'Wczytywanie kompilatora: ' + megabytes(done) + ' z ' + megabytes(total) + ' MB';
    },
    compiling: 'Kompilacja…',
    failed: 'Kompilacja nie powiodła się, więc program nie został uruchomiony. Popraw błędy wskazane powyżej i naciśnij „Uruchom”.',
    compilerCrashed: function (why) {
      return 'Kompilator przerwał pracę z powodu błędu' + (why ? ' (' + why + ')' : '') + '.';
    },
    compileStopped: 'Kompilacja została zatrzymana.',
    noJspi:
      'Zmieniony program działa tylko w przeglądarce, która umie wstrzymać program do czasu wpisania danych ' +
      '(JavaScript Promise Integration): Chrome, Edge lub innej opartej na Chromium, w wersji 137 lub nowszej. ' +
      'Niezmieniony program działa tu jak dotąd.',
    noCompiler: 'Nie udało się wczytać kompilatora.',
  };
  var STORE = 'teaching-programs/';

  function megabytes(bytes) {
    return (bytes / 1e6).toFixed(1).replace('.', ',');
  }

  function element(tag, className, text) {
    var made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  function button(text, className) {
    var made = element('button', className, text);
    made.type = 'button';
    return made;
  }

  // The pupil's copy in localStorage: {text, original, saved}, where original
  // is the original the copy was made from.
  function Store(version, program) {
    this.key = STORE + version + '/' + program;
    this.program = program;
  }

  // This version's copy, or else the newest of another version's.
  Store.prototype.read = function () {
    try {
      var own = localStorage.getItem(this.key);
      if (own) return JSON.parse(own);
      var newest = null;
      for (var i = 0; i < localStorage.length; i++) {
        var key = localStorage.key(i);
        if (key.indexOf(STORE) !== 0 || key.slice(key.lastIndexOf('/') + 1) !== this.program) continue;
        var copy = JSON.parse(localStorage.getItem(key));
        if (!newest || copy.saved > newest.saved) newest = copy;
      }
      return newest;
    } catch (error) {
      return null;
    }
  };

  // Whether the copy was kept; the compiled programs make room for it if need be.
  Store.prototype.write = function (text, original) {
    var copy = JSON.stringify({ text: text, original: original, saved: Date.now() });
    for (var attempt = 0; attempt < 2; attempt++) {
      try {
        localStorage.setItem(this.key, copy);
        return true;
      } catch (error) {
        if (!dropPrograms()) return false;
      }
    }
    return false;
  };

  // Removes every kept compiled program; whether there was any.
  function dropPrograms() {
    var keys = [];
    try {
      for (var i = 0; i < localStorage.length; i++) {
        var key = localStorage.key(i);
        if (key.indexOf(STORE) === 0 && /\/program$/.test(key)) keys.push(key);
      }
      keys.forEach(function (key) {
        localStorage.removeItem(key);
      });
    } catch (error) {
      return false;
    }
    return keys.length > 0;
  }

  function gzip(bytes, how) {
    var stream = new Blob([bytes]).stream().pipeThrough(how === 'unpack' ? new DecompressionStream('gzip') : new CompressionStream('gzip'));
    return new Response(stream).arrayBuffer().then(function (buffer) {
      return new Uint8Array(buffer);
    });
  }

  function base64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  // The program compiled from this very source, if kept: a promise of
  // {wasm, diagnostics} or of null.
  Store.prototype.compiled = function (source) {
    var kept = null;
    try {
      kept = JSON.parse(localStorage.getItem(this.key + '/program'));
    } catch (error) {
      kept = null;
    }
    if (!kept || kept.source !== source) return Promise.resolve(null);
    var text = atob(kept.wasm);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return gzip(bytes, 'unpack').then(
      function (wasm) {
        return { wasm: wasm, diagnostics: kept.diagnostics };
      },
      function () {
        return null;
      }
    );
  };

  // Keeps the program compiled from the source, if there is room (other
  // programs give way; the pupils' texts never do).
  Store.prototype.keepProgram = function (source, wasm, diagnostics) {
    var key = this.key + '/program';
    return gzip(wasm, 'pack').then(function (packed) {
      var entry = JSON.stringify({ source: source, wasm: base64(packed), diagnostics: diagnostics });
      try {
        localStorage.removeItem(key);
        localStorage.setItem(key, entry);
      } catch (error) {
        dropPrograms();
        try {
          localStorage.setItem(key, entry);
        } catch (again) {
          // No room: the next run compiles again.
        }
      }
    });
  };

  function Page(figure, box) {
    var page = this;
    var code = figure.querySelector('pre');
    this.name = figure.querySelector('figcaption code').textContent;
    this.original = code.textContent;
    this.box = box;
    this.compiling = false;
    this.store = new Store(document.documentElement.dataset.version, box.dataset.program);

    var copy = this.store.read();
    var text = this.original;
    this.basedOn = this.original;
    this.notice = element('p', 'notice');
    this.notice.setAttribute('role', 'status');
    if (copy && typeof copy.text === 'string' && copy.text !== copy.original) {
      text = copy.text;
      this.basedOn = copy.original;
      if (copy.original !== this.original) this.notice.textContent = TEXT.changedOriginal;
    }

    var actions = element('div', 'editor-actions');
    this.runButton = button(TEXT.run, 'run');
    this.stopButton = button(TEXT.stop, 'stop');
    this.restoreButton = button(TEXT.restore, 'restore');
    actions.appendChild(this.runButton);
    actions.appendChild(this.stopButton);
    actions.appendChild(this.restoreButton);
    this.confirm = element('div', 'confirm');
    this.confirm.hidden = true;
    this.confirm.setAttribute('role', 'group');
    this.confirm.setAttribute('aria-label', TEXT.restore);
    this.confirm.appendChild(element('p', '', TEXT.restoreAsk));
    var yes = button(TEXT.restoreYes, 'yes');
    var no = button(TEXT.restoreNo, 'no');
    this.confirm.appendChild(yes);
    this.confirm.appendChild(no);

    // Should the editor fail, the page keeps its source as it was, and its
    // link (source_download.js) saves that.
    var holder = element('div', 'editor');
    code.replaceWith(holder);
    try {
      this.editor = window.SourceEditor.create(holder, text, TEXT.editor(this.name), function (changed) {
        page.save(changed);
      });
    } catch (error) {
      holder.replaceWith(code);
      throw error;
    }
    figure.insertBefore(actions, holder);
    figure.insertBefore(this.confirm, holder);
    figure.insertBefore(this.notice, holder);

    this.runButton.addEventListener('click', function () {
      page.run();
    });
    this.stopButton.addEventListener('click', function () {
      page.stop();
    });
    this.restoreButton.addEventListener('click', function () {
      page.confirm.hidden = false;
      no.focus();
    });
    no.addEventListener('click', function () {
      page.confirm.hidden = true;
      page.restoreButton.focus();
    });
    yes.addEventListener('click', function () {
      page.confirm.hidden = true;
      page.restore();
      page.restoreButton.focus();
    });
    figure.querySelector('figcaption a').addEventListener('click', function (event) {
      event.preventDefault();
      page.download();
    });
    box.addEventListener('programend', function () {
      page.refresh();
    });
    this.refresh();
  }

  Page.prototype.save = function (text) {
    if (!this.store.write(text, this.basedOn)) this.notice.textContent = TEXT.notSaved;
  };

  Page.prototype.restore = function () {
    this.basedOn = this.original;
    this.editor.setText(this.original);
    this.notice.textContent = '';
    this.save(this.original);
  };

  // The text as it stands, saved as a file of the file's name: made here,
  // so that it works from a disk too, and holds the pupil's changes.
  Page.prototype.download = function () {
    var url = URL.createObjectURL(new Blob([this.editor.text()], { type: 'text/plain;charset=utf-8' }));
    var link = element('a');
    link.href = url;
    link.download = this.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(url);
    }, 0);
  };

  // Zatrzymaj is there to press while something runs.
  Page.prototype.refresh = function () {
    var current = window.ProgramConsole.current;
    this.stopButton.disabled = !(this.compiling || (current && !current.over));
  };

  // A message in the console's place, with its state.
  Page.prototype.say = function (state, nodes) {
    window.ProgramConsole.clear();
    this.box.dataset.state = state;
    delete this.box.dataset.exitStatus;
    var box = this.box;
    nodes.forEach(function (node) {
      box.appendChild(node);
    });
    this.refresh();
  };

  Page.prototype.status = function (text) {
    var status = element('p', 'status', text);
    status.setAttribute('role', 'status');
    return status;
  };

  Page.prototype.run = function () {
    var page = this;
    var source = this.editor.text();
    this.editor.mark([]);
    if (source === this.original) {
      window.ProgramConsole.run(window.ProgramConsole.prebuilt);
      this.refresh();
      return;
    }
    var compiler = window.PageCompiler;
    if (!compiler.blocks) {
      this.say('unsupported', [this.status(TEXT.noJspi)]);
      return;
    }
    var attempt = (this.attempt = {});
    this.compiling = true;
    this.say('compiling', [this.status(TEXT.compiling)]);
    this.store.compiled(source).then(function (kept) {
      if (attempt !== page.attempt) return;
      if (kept) {
        page.compiling = false;
        page.compiled(kept);
      } else page.compile(source, attempt);
    });
  };

  Page.prototype.compile = function (source, attempt) {
    var page = this;
    var compiler = window.PageCompiler;
    var status = this.status(TEXT.compiling);
    var bar = element('progress', 'progress');
    bar.setAttribute('aria-label', TEXT.compiling);
    this.say('compiling', [status, bar]);
    compiler.load(function (done, total) {
      if (done === null) {
        status.textContent = TEXT.compiling;
        bar.removeAttribute('value');
      } else {
        status.textContent = TEXT.loading(done, total);
        bar.max = total;
        bar.value = done;
      }
    });
    compiler.compile(this.name, source).then(
      function (result) {
        if (attempt !== page.attempt) return;
        page.compiling = false;
        if (result.wasm) page.store.keepProgram(source, result.wasm, result.diagnostics);
        page.compiled(result);
      },
      function (error) {
        if (attempt !== page.attempt) return;
        page.compiling = false;
        page.say('crashed', [page.status(TEXT.noCompiler + ' ' + ((error && error.message) || ''))]);
      }
    );
  };

  Page.prototype.compiled = function (result) {
    var diagnostics = this.diagnostics(result.diagnostics || '');
    if (result.wasm) {
      var page = this;
      var attempt = (this.attempt = {});
      this.compiling = true;
      window.PageCompiler.launch(result.wasm).then(
        function (launch) {
          if (attempt !== page.attempt) return;
          page.compiling = false;
          window.ProgramConsole.run(launch, diagnostics);
          page.refresh();
        },
        function (error) {
          if (attempt !== page.attempt) return;
          page.compiling = false;
          page.say('crashed', [page.status(TEXT.noCompiler + ' ' + ((error && error.message) || ''))]);
        }
      );
    } else if (result.failed) {
      this.say('failed', [diagnostics, this.status(TEXT.failed)].filter(Boolean));
    } else {
      this.say('crashed', [diagnostics, this.status(TEXT.compilerCrashed(result.crash))].filter(Boolean));
    }
  };

  // The compiler's messages as text, each place in the file a link that puts
  // the cursor there; the lines they name marked in the editor. Null if none.
  Page.prototype.diagnostics = function (text) {
    if (!text) return null;
    var page = this;
    var block = element('pre', 'diagnostics');
    var marks = [];
    var place = new RegExp(
      '(' + this.name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '):(\\d+):(\\d+)(?=: (error|fatal error|warning|note))',
      'g'
    );
    var at = 0;
    var found;
    while ((found = place.exec(text))) {
      block.appendChild(document.createTextNode(text.slice(at, found.index)));
      var line = Number(found[2]);
      var column = Number(found[3]);
      var link = element('a', '', found[0]);
      link.href = '#' + encodeURIComponent(found[0]);
      link.addEventListener(
        'click',
        (function (line, column) {
          return function (event) {
            event.preventDefault();
            page.editor.goTo(line, column);
          };
        })(line, column)
      );
      block.appendChild(link);
      if (found[4] !== 'note') marks.push({ line: line, kind: found[4] === 'warning' ? 'warning' : 'error' });
      at = found.index + found[0].length;
    }
    block.appendChild(document.createTextNode(text.slice(at)));
    this.editor.mark(marks);
    return block;
  };

  Page.prototype.stop = function () {
    if (this.compiling) {
      this.compiling = false;
      this.attempt = null;
      window.PageCompiler.stop();
      this.say('stopped', [this.status(TEXT.compileStopped)]);
      return;
    }
    var current = window.ProgramConsole.current;
    if (current) current.stop();
    this.refresh();
  };

  // The editor comes with the page, not once its program has started: made
  // then, it would hold up the console just as the pupil first types.
  function begin() {
    var box = document.getElementById('console');
    var figure = document.querySelector('.source figure.file');
    if (!box || !figure || !window.SourceEditor || !window.ProgramConsole) return;
    window.sourcePage = new Page(figure, box);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', begin);
  else begin();
})();
