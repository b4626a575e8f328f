// The Worker that runs a program the page compiled: a WASI (preview 1)
// program, given the few calls a console exercise makes. Its standard input
// blocks through JavaScript Promise Integration: a read asks the page for
// input ({read: room}) and the program waits, suspended, for the answer
// ({input: bytes}). What it writes goes to the page ({write, fd}) at once,
// but for a program that writes without end, whose writes go in batches, a
// few a second; and such a program waits, suspended too, while the page has
// not shown ({shown}) its batch before last, so that the page keeps pace
// and stays free to stop it. Its end is {exit: status}, or {crash: why}.
'use strict';

var ERRNO_BADF = 8;
var ERRNO_NOSYS = 52;
var ERRNO_SPIPE = 70;
var memory = null;
var waiting = null; // the resolve of a read waiting for the page
var held = { fd: 0, parts: [], size: 0 }; // written, not yet sent
var sent = 0; // when the last batch went
var unshown = 0; // batches sent that the page has not shown yet
var resume = null; // a write waiting for the page to keep pace
var BATCH_MS = 50;
var BATCH_BYTES = 1 << 16;

function Exit(status) {
  this.status = status;
}

// Sends what was written and is held.
function flush() {
  if (held.size === 0) return;
  var joined = new Uint8Array(held.size);
  var at = 0;
  held.parts.forEach(function (part) {
    joined.set(part, at);
    at += part.length;
  });
  self.postMessage({ write: joined, fd: held.fd }, [joined.buffer]);
  unshown++;
  held = { fd: 0, parts: [], size: 0 };
  sent = performance.now();
}

function write(fd, bytes) {
  if (held.size && held.fd !== fd) flush();
  held.fd = fd;
  held.parts.push(bytes);
  held.size += bytes.length;
  // A write a while after the last batch goes at once (a prompt, a line);
  // writes in a quick run wait to go together.
  var now = performance.now();
  if (now - sent >= BATCH_MS || held.size >= BATCH_BYTES) flush();
}

function view() {
  return new DataView(memory.buffer);
}

// The (pointer, length) pairs of an iovec array.
function buffers(iovs, count) {
  var data = view();
  var list = [];
  for (var i = 0; i < count; i++) list.push([data.getUint32(iovs + i * 8, true), data.getUint32(iovs + i * 8 + 4, true)]);
  return list;
}

var calls = {
  fd_write: new WebAssembly.Suspending(function (fd, iovs, count, written) {
    if (fd !== 1 && fd !== 2) return ERRNO_BADF;
    var total = 0;
    buffers(iovs, count).forEach(function (buffer) {
      if (buffer[1] === 0) return;
      write(fd, new Uint8Array(memory.buffer, buffer[0], buffer[1]).slice());
      total += buffer[1];
    });
    view().setUint32(written, total, true);
    if (unshown < 2) return 0;
    return new Promise(function (resolve) {
      resume = resolve;
    }).then(function () {
      return 0;
    });
  }),
  fd_read: new WebAssembly.Suspending(function (fd, iovs, count, read) {
    if (fd !== 0) return Promise.resolve(ERRNO_BADF);
    var list = buffers(iovs, count);
    var room = list.reduce(function (sum, buffer) {
      return sum + buffer[1];
    }, 0);
    flush();
    return new Promise(function (resolve) {
      waiting = resolve;
      self.postMessage({ read: room });
    }).then(function (bytes) {
      var done = 0;
      for (var i = 0; i < list.length && done < bytes.length; i++) {
        var size = Math.min(list[i][1], bytes.length - done);
        new Uint8Array(memory.buffer, list[i][0], size).set(bytes.subarray(done, done + size));
        done += size;
      }
      view().setUint32(read, done, true);
      return 0;
    });
  }),
  // Standard input and output are a terminal's: a character device.
  fd_fdstat_get: function (fd, stat) {
    if (fd > 2) return ERRNO_BADF;
    var data = view();
    data.setUint8(stat, 2);
    data.setUint16(stat + 2, 0, true);
    data.setBigUint64(stat + 8, 0xffffffffffffffffn, true);
    data.setBigUint64(stat + 16, 0xffffffffffffffffn, true);
    return 0;
  },
  fd_seek: function () {
    return ERRNO_SPIPE;
  },
  fd_close: function () {
    return 0;
  },
  fd_prestat_get: function () {
    return ERRNO_BADF;
  },
  fd_prestat_dir_name: function () {
    return ERRNO_BADF;
  },
  args_sizes_get: function (count, size) {
    view().setUint32(count, 0, true);
    view().setUint32(size, 0, true);
    return 0;
  },
  args_get: function () {
    return 0;
  },
  environ_sizes_get: function (count, size) {
    view().setUint32(count, 0, true);
    view().setUint32(size, 0, true);
    return 0;
  },
  environ_get: function () {
    return 0;
  },
  clock_time_get: function (id, precision, time) {
    view().setBigUint64(time, BigInt(Math.round((id === 0 ? Date.now() : performance.now()) * 1e6)), true);
    return 0;
  },
  random_get: function (buffer, size) {
    crypto.getRandomValues(new Uint8Array(memory.buffer, buffer, size));
    return 0;
  },
  proc_exit: function (status) {
    throw new Exit(status);
  },
};

function run(wasm) {
  var module = new WebAssembly.Module(wasm);
  var wasi = {};
  WebAssembly.Module.imports(module).forEach(function (wanted) {
    if (wanted.module !== 'wasi_snapshot_preview1') return;
    wasi[wanted.name] =
      calls[wanted.name] ||
      function () {
        return ERRNO_NOSYS;
      };
  });
  var instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi });
  memory = instance.exports.memory;
  return WebAssembly.promising(instance.exports._start)();
}

self.onmessage = function (event) {
  var message = event.data;
  if (message.shown) {
    unshown--;
    if (resume && unshown < 2) {
      var go = resume;
      resume = null;
      go();
    }
    return;
  }
  if (message.input) {
    var resolve = waiting;
    waiting = null;
    if (resolve) resolve(message.input);
    return;
  }
  var ran;
  try {
    ran = run(message.wasm);
  } catch (error) {
    ran = Promise.reject(error);
  }
  ran.then(
    function () {
      flush();
      self.postMessage({ exit: 0 });
    },
    function (error) {
      flush();
      if (error instanceof Exit) self.postMessage({ exit: error.status });
      else self.postMessage({ crash: String((error && error.message) || error) });
    }
  );
};
