// Writes the site: a folder that works opened from a disk (file://) and from
// any static web host, with a Polish index of the programs and a page for
// each, the program running beside its source.
//
//   node make_site.js <site.json>
//
// site.json (written by packaging/web/CMakeLists.txt) names the folder to
// write, the files to take and each program of programs.list with its kind,
// its names from menu_entries.list, its icon and its sources. Every page
// allows, by its Content-Security-Policy, only the folder's own files; the
// same input gives the same bytes.
'use strict';

const fs = require('fs');
const path = require('path');
const vm = require('vm');

const site = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const out = site.out;

const SITE_TITLE = 'Programy do nauki programowania';
const CSP = [
  "default-src 'none'",
  // Instantiating the program's WebAssembly needs 'wasm-unsafe-eval'.
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self'",
  // The game reads its pictures from img/ beside its page.
  "connect-src 'self'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

function escape(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// A link to a file of the folder, whatever letters, blanks or dashes its name has.
function href(relative) {
  return relative.split('/').map(encodeURIComponent).join('/');
}

// Debian's highlight.js, run here once rather than in every pupil's browser:
// the page gets the highlighted source and the library's style sheet only.
function highlighter() {
  const context = {};
  context.window = context;
  vm.createContext(context);
  vm.runInContext(fs.readFileSync(path.join(site.highlight, 'highlight.min.js'), 'utf8'), context);
  const hljs = context.hljs;
  hljs.configure({ hideUpgradeWarningAcceptNoSupportOrSecurityUpdates: true });
  return (code) => hljs.highlight('cpp', code, true).value;
}
const highlight = highlighter();

function write(relative, content) {
  const file = path.join(out, relative);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
}

function copy(from, relative) {
  write(relative, fs.readFileSync(from));
}

// The icon at 64 pixels, and at 128 for a dense screen: the theme's two
// sizes have one name, so the site gives the second its own.
function iconOf(program) {
  const name = path.basename(program.icon, '.png');
  return { src: `icons/${name}.png`, src2x: `icons/${name}-2x.png` };
}

function iconTag(program) {
  const icon = iconOf(program);
  return `<img class="icon" src="${href(icon.src)}" srcset="${href(icon.src2x)} 2x" width="64" height="64" alt="">`;
}

function sentence(text) {
  return /[.!?]$/.test(text) ? text : text + '.';
}

// Each page names its icon, so that no browser asks the host for /favicon.ico.
function page({ title, icon, scripts = [], body }) {
  const tags = scripts.map((script) => `<script src="${href(script)}" defer></script>\n`).join('');
  return `<!DOCTYPE html>
<html lang="pl">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="${CSP}">
<title>${escape(title)}</title>
<link rel="icon" href="${href(icon)}">
<link rel="stylesheet" href="site.css">
<link rel="stylesheet" href="console.css">
<link rel="stylesheet" href="window.css">
<link rel="stylesheet" href="highlight.css">
${tags}</head>
<body>
${body}
<footer>
<p>${SITE_TITLE}, wersja ${escape(site.version)}. Licencja MIT: <a href="LICENSE.txt">LICENSE.txt</a>.
Kod źródłowy pokolorowany przez highlight.js: <a href="highlight.js-LICENSE.txt">jego licencja</a>.</p>
</footer>
</body>
</html>
`;
}

// The program's sources, each highlighted, with a link that downloads it;
// each takes the focus, so that its lines can be scrolled by keys.
function sources(program) {
  return program.sources
    .map((source) => {
      const name = path.basename(source);
      const file = `kod/${program.name}/${name}`;
      const code = highlight(fs.readFileSync(source, 'utf8'));
      return `<figure class="file">
<figcaption><code>${escape(name)}</code> <a href="${href(file)}" download>Pobierz plik</a></figcaption>
<pre tabindex="0"><code class="hljs cpp">${code}</code></pre>
</figure>`;
    })
    .join('\n');
}

function programPage(program, run) {
  return page({
    title: `${program.title} · ${SITE_TITLE}`,
    icon: iconOf(program).src,
    scripts: run.scripts.concat(['source_download.js']),
    body: `<header class="top"><a href="index.html">← Wszystkie programy</a></header>
<main>
<h1>${iconTag(program)} ${escape(program.title)}</h1>
<p class="lead">${escape(sentence(program.comment))}</p>
<div class="program">
<section class="run" aria-labelledby="run-title">
<h2 id="run-title">Program</h2>
${run.body}
</section>
<section class="source" aria-labelledby="source-title">
<h2 id="source-title">Kod źródłowy</h2>
${sources(program)}
</section>
</div>
</main>`,
  });
}

// What runs on a program's page, by the program's kind in programs.list.
const runs = {
  console: (program) => ({
    scripts: [`${program.name}.js`, 'console.js'],
    body: `<p class="hint">Pisz w konsoli: Enter wysyła wiersz, Backspace poprawia, Ctrl+D kończy dane.</p>
<div id="console" class="console" data-program="${escape(program.name)}">
<noscript><p class="status">Ten program działa w przeglądarce z włączonym JavaScriptem.</p></noscript>
</div>`,
  }),
  // The pictures, if any, go in img/ beside the page, and inside the page
  // too, under the same names, for a page opened from a disk.
  window: (program) => ({
    scripts: (program.pictures.length ? [`${program.name}-img.js`] : []).concat([`${program.name}.js`]),
    body: `<p class="hint">Program działa w okienku poniżej; steruje się nim myszą lub klawiaturą.</p>
<div id="vcl-screen" class="window-screen">
<noscript><p class="status">Ten program działa w przeglądarce z włączonym JavaScriptem.</p></noscript>
</div>`,
  }),
};

// The pictures inside a script, by the names the program reads them by.
function picturesScript(program) {
  const files = {};
  for (const picture of program.pictures)
    files['img/' + path.basename(picture)] = fs.readFileSync(picture).toString('base64');
  return `// The pictures of ${program.name}, for its page opened from a disk.\nwindow.VclFiles = ${JSON.stringify(files, null, 0)};\n`;
}

function index() {
  const items = site.programs
    .map(
      (program) => `<li><a href="${href(program.name + '.html')}">${iconTag(program)}
<span class="name">${escape(program.title)}</span>
<span class="comment">${escape(sentence(program.comment))}</span></a></li>`
    )
    .join('\n');
  return page({
    title: SITE_TITLE,
    icon: iconOf(site.programs.find((program) => program.kind === 'console')).src,
    body: `<main>
<h1>${SITE_TITLE}</h1>
<p class="lead">Jedenaście małych programów dla początkujących: dziewięć ćwiczeń w konsoli
i dwa programy w okienku. Każdy ma tu swoją stronę, na której działa obok swojego kodu źródłowego.</p>
<ul class="programs">
${items}
</ul>
</main>`,
  });
}

fs.rmSync(out, { recursive: true, force: true });
for (const [from, to] of [
  [path.join(site.console, 'console.js'), 'console.js'],
  [path.join(site.console, 'console.css'), 'console.css'],
  [site.windowStyle, 'window.css'],
  [site.style, 'site.css'],
  [site.sourceDownload, 'source_download.js'],
  [path.join(site.highlight, 'styles', 'a11y-light.css'), 'highlight.css'],
  [site.highlightLicence, 'highlight.js-LICENSE.txt'],
  [site.licence, 'LICENSE.txt'],
])
  copy(from, to);
for (const program of site.programs) {
  const icon = iconOf(program);
  copy(program.icon, icon.src);
  copy(program.icon2x, icon.src2x);
  for (const source of program.sources) copy(source, `kod/${program.name}/${path.basename(source)}`);
  copy(program.script, `${program.name}.js`);
  for (const picture of program.pictures) copy(picture, 'img/' + path.basename(picture));
  if (program.pictures.length) write(`${program.name}-img.js`, picturesScript(program));
  write(`${program.name}.html`, programPage(program, runs[program.kind](program)));
}
write('index.html', index());
