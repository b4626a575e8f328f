// Puts a program's WebAssembly into its script, gzip'd and in base64, and
// removes the .wasm file: a page opened from a disk (file://) may load a
// script but not fetch a file, and gzip'd this way the page transfers about a
// third less than with emscripten's own single-file form. console.js unpacks
// it (window.programWasm) and hands it to the program.
//
//   node embed_wasm.js <program.js>      (beside it: <program>.wasm)
'use strict';

const fs = require('fs');
const zlib = require('zlib');

const script = process.argv[2];
const wasm = script.replace(/\.js$/, '.wasm');
const packed = zlib.gzipSync(fs.readFileSync(wasm), { level: 9 }).toString('base64');
fs.appendFileSync(script, `\nwindow.programWasm = '${packed}';\n`);
fs.unlinkSync(wasm);
