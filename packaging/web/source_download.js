// The "Pobierz plik" links of a program's sources. Their download attribute
// saves the file from a web host; a page opened from a disk (file://) is
// not let read its own folder, and the browser would show the file instead.
// There the link saves the source the page shows, under the file's name.
(function () {
  'use strict';

  if (location.protocol !== 'file:') return;
  document.addEventListener('click', function (event) {
    var link = event.target.closest ? event.target.closest('.file a[download]') : null;
    var code = link && link.closest('.file').querySelector('pre code');
    if (!code) return;
    event.preventDefault();
    // Made once for each link, and kept while the page is open.
    if (!link.savedUrl)
      link.savedUrl = URL.createObjectURL(new Blob([code.textContent], { type: 'text/plain;charset=utf-8' }));
    var save = document.createElement('a');
    save.href = link.savedUrl;
    save.download = decodeURIComponent(link.getAttribute('href').split('/').pop());
    save.hidden = true;
    document.body.appendChild(save);
    save.click();
    save.remove();
  });
})();
