// The compiler's files, handed to the Worker by the page, served to the
// compiler's own loader as if fetched (a Worker made from a page opened from
// a disk may fetch nothing). Imported first, so that the loader finds this
// fetch when it takes its own.
const files = {};

export function provide(given) {
  Object.assign(files, given);
}

globalThis.fetch = async (url) => {
  const name = String(url).split('/').pop();
  if (!(name in files)) throw new Error('no such file of the compiler: ' + name);
  const type = name.endsWith('.wasm') ? 'application/wasm' : 'application/octet-stream';
  return new Response(files[name], { headers: { 'content-type': type } });
};
