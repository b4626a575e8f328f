// The compiler of a console exercise's page, loaded only when a changed
// source is first run: compiler/compiler.js and its data scripts (written by
// make_compiler.mjs), loaded as classic scripts, which a page opened from a
// disk may load, then a Worker made from their text. window.PageCompiler:
//
//   load(progress)           the compiler, once; progress(done, total) as its bytes come
//   compile(name, source)    a promise of {wasm, diagnostics}, {failed, diagnostics} or {crash}
//   stop()                   ends the compiler's Worker (a later compile loads it again)
//   launch(wasm)             a promise of a launch function for window.ProgramConsole
//   blocks                   whether a program's reads can wait for input here (JSPI)
(function () {
  'use strict';

  var worker = null;
  var ready = null;
  var progress = function () {};
  var waiting = {}; // compiles in the Worker, by id
  var next = 1;

  function script(src) {
    return new Promise(function (resolve, reject) {
      var tag = document.createElement('script');
      tag.src = src;
      tag.onload = resolve;
      tag.onerror = function () {
        reject(new Error('nie udało się wczytać ' + src));
      };
      document.head.appendChild(tag);
    });
  }

  function decode(base64) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    var text = atob(base64);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  function workerOf(code) {
    var url = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
    var made = new Worker(url);
    URL.revokeObjectURL(url);
    return made;
  }

  // The data scripts one after another, each decoded as it comes; then the
  // whole gunzip'd and cut into the compiler's files.
  function files(parts) {
    var pieces = [];
    var done = 0;
    var chain = Promise.resolve();
    window.compilerData = [];
    for (var i = 1; i <= parts.chunks; i++) {
      (function (name) {
        chain = chain
          .then(function () {
            return script(name);
          })
          .then(function () {
            var piece = decode(window.compilerData.shift());
            pieces.push(piece);
            done += piece.length;
            progress(done, parts.bytes);
          });
      })('compiler/data-' + (i < 10 ? '0' : '') + i + '.js');
    }
    return chain.then(function () {
      var stream = new Blob(pieces).stream().pipeThrough(new DecompressionStream('gzip'));
      return new Response(stream).arrayBuffer().then(function (buffer) {
        var named = {};
        var at = 0;
        parts.files.forEach(function (file) {
          named[file[0]] = new Uint8Array(buffer, at, file[1]);
          at += file[1];
        });
        return { named: named, buffer: buffer };
      });
    });
  }

  function fail(why) {
    var all = waiting;
    waiting = {};
    for (var id in all) all[id]({ crash: why });
  }

  // compiler/compiler.js: the Workers' code and the list of the compiler's files.
  function parts() {
    return window.CompilerParts ? Promise.resolve() : script('compiler/compiler.js');
  }

  function load(report) {
    progress = report || function () {};
    if (ready) return ready;
    ready = parts()
      .then(function () {
        return files(window.CompilerParts);
      })
      .then(function (loaded) {
        progress(null, null); // all has come: the compiler gets ready
        return new Promise(function (resolve, reject) {
          worker = workerOf(window.CompilerParts.compiler);
          worker.onmessage = function (event) {
            var message = event.data;
            if (message.loaded) return resolve();
            var answer = waiting[message.id];
            delete waiting[message.id];
            if (answer) answer(message);
          };
          worker.onerror = function (event) {
            event.preventDefault();
            var why = event.message || 'błąd kompilatora';
            reject(new Error(why));
            fail(why);
          };
          worker.postMessage({ files: loaded.named }, [loaded.buffer]);
        });
      });
    ready.catch(function () {
      stop();
    });
    return ready;
  }

  function compile(name, source) {
    return load(progress).then(function () {
      return new Promise(function (resolve) {
        var id = next++;
        waiting[id] = resolve;
        worker.postMessage({ id: id, name: name, source: source });
      });
    });
  }

  function stop() {
    if (worker) worker.terminate();
    worker = null;
    ready = null;
    fail('zatrzymany');
  }

  // Runs a compiled program in a Worker of its own, for the page's console.
  function launch(wasm) {
    return parts().then(function () {
      return launcher(wasm);
    });
  }

  function launcher(wasm) {
    return function (run) {
      var program = workerOf(window.CompilerParts.program);
      run.halt = function () {
        program.terminate();
      };
      run.status.textContent = '';
      program.onmessage = function (event) {
        var message = event.data;
        if (message.write) {
          run.write(message.fd, message.write);
          program.postMessage({ shown: true });
        }
        else if (message.read !== undefined)
          run.read(message.read).then(function (bytes) {
            program.postMessage({ input: bytes });
          });
        else {
          program.terminate();
          if (message.exit !== undefined) run.finish(message.exit);
          else run.finish(null, message.crash);
        }
      };
      program.onerror = function (event) {
        event.preventDefault();
        program.terminate();
        run.finish(null, event.message);
      };
      program.postMessage({ wasm: wasm });
    };
  }

  window.PageCompiler = {
    load: load,
    compile: compile,
    stop: stop,
    launch: launch,
    blocks: typeof WebAssembly === 'object' && typeof WebAssembly.Suspending === 'function',
  };
})();
