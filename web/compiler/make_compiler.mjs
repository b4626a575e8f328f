// Writes the compiler of the console exercises' pages into a folder of the
// site, in a form a page opened from a disk (file://) may load: classic
// scripts alone, the data carried in them.
//
//   node make_compiler.mjs <folder holding node_modules> <out folder>
//
// <out>/compiler.js defines window.CompilerParts: the two Workers' code
// (compiler_worker.mjs bundled by esbuild, and program_worker.js) as text,
// and the list of the compiler's files. The files themselves (Clang and LLD
// as WebAssembly, and the sysroot cut down to what the headers of
// INCLUDED need) are joined, gzip'd and split in base64 over
// <out>/data-NN.js, each of which adds its part to window.compilerData, so
// that the page can show how much of it has come. The same input gives the
// same bytes.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const [npm, out] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const modules = path.join(npm, 'node_modules');
const generated = path.join(modules, '@yowasp', 'clang', 'gen');
const { runClang } = await import(path.join(generated, 'bundle.js'));

// What the exercises include, and a pupil's ordinary additions; a pupil who
// includes more gets the compiler's own message that it is not there.
const INCLUDED = ['iostream', 'iomanip', 'string', 'cmath', 'cstdlib', 'ctime', 'vector', 'algorithm', 'limits'];
const CHUNK = 4 << 20; // base64 characters in a data script

// The sysroot's files that the headers need (as the compiler lists them),
// and its libraries.
async function needed() {
  const probe = INCLUDED.map((name) => `#include <${name}>\n`).join('');
  const quiet = { stdout: () => {}, stderr: () => {}, fetchProgress: () => {} };
  await runClang(null, {}, quiet); // loads the compiler quietly
  const made = await runClang(['clang++', '-std=c++20', '-M', 'probe.cpp', '-o', 'probe.d'], { 'probe.cpp': probe }, quiet);
  const files = new Set();
  for (const word of made['probe.d'].replace(/\\\n/g, ' ').split(/\s+/))
    if (word.startsWith('/usr/')) files.add(path.posix.normalize(word).slice('/usr/'.length));
  return files;
}

// The tar of the sysroot with only the needed files and every folder: its
// entries copied as they are (headers and data), in their order.
function trimmedTar(tar, keep) {
  const parts = [];
  let offset = 0;
  while (offset + 512 <= tar.length) {
    const header = tar.subarray(offset, offset + 512);
    if (header.every((byte) => byte === 0)) break;
    const text = (start, length) => header.subarray(start, start + length).toString('latin1').replace(/\0.*$/s, '');
    const name = text(0, 100);
    const size = parseInt(text(124, 12).trim() || '0', 8);
    const type = text(156, 1);
    const end = offset + 512 + Math.ceil(size / 512) * 512;
    const library = /^lib\/wasm32-(unknown-)?wasip1\/(crt1-command\.o|lib(c|c\+\+|c\+\+abi|clang_rt\.builtins)\.a)$/.test(name);
    if (type === '5' || keep.has(name) || library) parts.push(tar.subarray(offset, end));
    offset = end;
  }
  parts.push(Buffer.alloc(1024));
  return Buffer.concat(parts);
}

function bundle(entry) {
  const esbuild = path.join(modules, 'esbuild', 'bin', 'esbuild');
  return execFileSync(
    esbuild,
    [entry, '--bundle', '--format=iife', '--platform=browser', '--minify', '--legal-comments=none', '--log-level=warning',
     // The package's loader names its files relative to its own address;
     // fetch_from_memory.mjs serves them by name.
     '--define:import.meta.url="file:///compiler/"', '--external:node:*'],
    { env: { ...process.env, NODE_PATH: modules }, maxBuffer: 64 << 20 }
  ).toString();
}

const files = [];
for (const name of fs.readdirSync(generated).filter((name) => name.endsWith('.wasm')).sort())
  files.push([name, fs.readFileSync(path.join(generated, name))]);
const tar = fs.readFileSync(path.join(generated, 'llvm-resources.tar'));
files.push(['llvm-resources.tar', trimmedTar(tar, await needed())]);

const packed = zlib.gzipSync(Buffer.concat(files.map(([, data]) => data)), { level: 9 }).toString('base64');
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const chunks = Math.ceil(packed.length / CHUNK);
for (let i = 0; i < chunks; i++) {
  const name = `data-${String(i + 1).padStart(2, '0')}.js`;
  fs.writeFileSync(path.join(out, name), `(window.compilerData = window.compilerData || []).push('${packed.slice(i * CHUNK, (i + 1) * CHUNK)}');\n`);
}
const parts = {
  compiler: bundle(path.join(here, 'compiler_worker.mjs')),
  program: fs.readFileSync(path.join(here, 'program_worker.js'), 'utf8'),
  files: files.map(([name, data]) => [name, data.length]),
  chunks,
  bytes: Math.floor((packed.length * 3) / 4),
};
fs.writeFileSync(path.join(out, 'compiler.js'), `// The compiler of the console exercises' pages (web/compiler/).\nwindow.CompilerParts = ${JSON.stringify(parts)};\n`);
