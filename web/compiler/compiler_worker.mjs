// The compiler's Worker: the one place that knows the compiler package's
// API. It takes the compiler's files once ({files}), then compiles a source
// file at a time ({id, name, source}) into a WASI program, answering
// {id, wasm} or {id, diagnostics} (the compiler's own messages, as text).
import { provide } from './fetch_from_memory.mjs';
import { runClang } from '@yowasp/clang';

// The desktop build's flags, but for exceptions, which this sysroot lacks.
const FLAGS = ['-std=c++20', '-Wall', '-Wextra', '-O1', '-fno-exceptions'];

self.onmessage = async (event) => {
  const message = event.data;
  if (message.files) {
    provide(message.files);
    // Loaded now, without the package's own report of it on the console.
    await runClang(null, {}, { fetchProgress: () => {} });
    self.postMessage({ loaded: true });
    return;
  }
  let diagnostics = '';
  const decoder = new TextDecoder();
  const collect = (bytes) => {
    if (bytes) diagnostics += decoder.decode(bytes, { stream: true });
  };
  try {
    const out = await runClang(['clang++', ...FLAGS, message.name, '-o', 'program.wasm'], { [message.name]: message.source }, {
      stdout: collect,
      stderr: collect,
      fetchProgress: () => {},
    });
    const wasm = out['program.wasm'];
    self.postMessage({ id: message.id, wasm, diagnostics }, [wasm.buffer]);
  } catch (error) {
    // A compile that fails ends with a non-zero status; anything else is the compiler's crash.
    if (typeof error.code === 'number') self.postMessage({ id: message.id, diagnostics, failed: true });
    else self.postMessage({ id: message.id, diagnostics, crash: String((error && error.message) || error) });
  }
};
