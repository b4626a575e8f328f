// The page side of the layer's web back end: the windows and controls as
// page elements, the events they queue for the program's message loop, the
// modal message box, the pop-up menu, the pictures read by name, and the
// program's end. Linked into every windowed program (--pre-js).
// Where the program cannot run (no WebAssembly, or no gzip reader to unpack
// it), the page says so.
var vclUnsupported = typeof WebAssembly != "object" || typeof DecompressionStream != "function";
if (vclUnsupported && typeof document == "object") {
    document.addEventListener("DOMContentLoaded", function () {
        var screen = document.getElementById("vcl-screen") || document.body;
        var message = document.createElement("p");
        message.className = "status";
        message.textContent = "Ta przeglądarka nie obsługuje WebAssembly albo jest za stara, więc nie może uruchomić programu. " +
            "Otwórz tę stronę w nowszej przeglądarce (np. Firefox, Chrome, Edge lub Safari).";
        screen.textContent = "";
        screen.appendChild(message);
    });
    // The start-up below stops with an uncaught error where it finds no
    // WebAssembly; given a stand-in, it waits for a program that never comes
    // (instantiateWasm reads none).
    if (typeof WebAssembly != "object")
        window.WebAssembly = {};
}

var VclPage = (function () {
    "use strict";
    var CLICK = 1, MENU = 2, CLOSE = 3, CHANGED = 4;
    var elements = [];  // by number: {node, kind, form, ...}
    var events = [];
    var waiting = null;
    var lastEvent = null;
    var modal = 0;  // boxes and menus open
    var programName = "";

    if (typeof document == "object" && document.currentScript)
        programName = document.currentScript.src;
    else if (typeof process == "object" && process.argv && process.argv[1])
        programName = process.argv[1];
    programName = programName.replace(/[?#].*$/, "").replace(/^.*\//, "").replace(/\..*$/, "");

    function screen() {
        return document.getElementById("vcl-screen") || document.body;
    }
    function push(kind, id, x, y) {
        if (modal)
            return;  // a box or a menu is open: nothing behind it takes input
        events.push({kind: kind, id: id, x: Math.round(x || 0), y: Math.round(y || 0)});
        if (waiting) {
            var take = waiting;
            waiting = null;
            take();
        }
    }
    function make(tag, className, parent) {
        var node = document.createElement(tag);
        if (className)
            node.className = className;
        if (parent)
            parent.appendChild(node);
        return node;
    }
    function font(node, face, pixels) {
        node.style.fontFamily = "\"" + face + "\", \"Microsoft Sans Serif\", Tahoma, Arial, Helvetica, sans-serif";
        node.style.fontSize = pixels + "px";
    }
    // The controls of a window that can take the focus, in tab order.
    function focusable(win) {
        return Array.prototype.filter.call(win.client.children, function (node) {
            return (node.tagName == "BUTTON" || node.tagName == "INPUT") && !node.disabled && node.tabIndex >= 0;
        });
    }
    // The whole window in the viewport, centred on whole pixels: its client
    // area scaled down, never up, keeping its proportions; the title bar
    // keeps its size, so that its caption stays readable and its close
    // button a finger's size on a phone.
    function fit(win) {
        var panel = win.node, room = screen();
        var w = win.client.offsetWidth, h = win.client.offsetHeight;
        var frameW = panel.offsetWidth - panel.clientWidth, frameH = panel.offsetHeight - panel.clientHeight;
        var bar = win.bar.offsetHeight;
        var s = Math.min(1, (room.clientWidth - 8 - frameW) / w, (window.innerHeight - 8 - frameH - bar) / h);
        win.client.style.transform = s < 1 ? "scale(" + s + ")" : "";
        win.area.style.width = w * s + "px";
        win.area.style.height = h * s + "px";
        // A focus ring keeps its width on the screen however the client area is scaled.
        panel.style.setProperty("--vcl-unit", String(1 / s));
        var outerW = w * s + frameW, outerH = h * s + bar + frameH;
        room.style.minHeight = Math.ceil(outerH + 8) + "px";
        panel.style.left = Math.max(0, Math.floor((room.clientWidth - outerW) / 2)) + "px";
        panel.style.top = Math.max(0, Math.floor((room.clientHeight - outerH) / 2)) + "px";
        win.scale = s;
    }
    // A label was sized to its text in the face it was designed with; ours
    // may be wider, so the size comes down until the text fits its width.
    function fitText(node) {
        var designed = parseFloat(node.style.fontSize);
        var width = node.clientWidth, needed = node.scrollWidth;
        if (needed <= width)
            return;
        function fits(size) {
            node.style.fontSize = size + "px";
            return node.scrollWidth <= node.clientWidth;
        }
        // The largest whole size that fits, looked for from the proportion's.
        var size = Math.min(designed - 1, Math.max(1, Math.round(designed * width / needed)));
        if (fits(size)) {
            while (size + 1 < designed && fits(size + 1))
                ++size;
        } else {
            while (size > 1 && !fits(size - 1))
                --size;
            --size;
        }
        node.style.fontSize = Math.max(1, size) + "px";
    }
    function pointIn(win, clientX, clientY) {
        var r = win.client.getBoundingClientRect();
        return {x: (clientX - r.left) / win.scale, y: (clientY - r.top) / win.scale};
    }
    function drawPicture(item) {
        var dpr = window.devicePixelRatio || 1;
        var canvas = item.canvas;
        var ctx = canvas.getContext("2d");
        // A new size clears the canvas; the same size is cleared by hand, cheaper.
        if (canvas.width != Math.round(item.w * dpr) || canvas.height != Math.round(item.h * dpr)) {
            canvas.width = Math.round(item.w * dpr);
            canvas.height = Math.round(item.h * dpr);
        } else {
            ctx.clearRect(0, 0, canvas.width, canvas.height);
        }
        if (!item.picture)
            return;
        // Whole factors repeat the pixels; others smooth them, as on the desktop.
        ctx.imageSmoothingEnabled = !Number.isInteger(dpr);
        ctx.drawImage(item.picture, 0, 0, Math.round(item.shownW * dpr), Math.round(item.shownH * dpr));
    }
    // What a picture shows, in Polish for a screen reader, by its file's
    // name; a picture not listed is named by its file's name.
    var PICTURE_WORDS = {nic: "puste", o: "kółko", osmall: "kółko", x: "krzyżyk", xsmall: "krzyżyk"};
    function pictureWord(path) {
        var name = path.replace(/^.*\//, "").replace(/\.[^.]*$/, "");
        return Object.prototype.hasOwnProperty.call(PICTURE_WORDS, name.toLowerCase()) ? PICTURE_WORDS[name.toLowerCase()] : name;
    }
    // The row and column of a picture among the pictures of its window that
    // answer a click (the cells of a board), counted from 1.
    function placeOf(item) {
        var lefts = [], tops = [];
        elements.forEach(function (other) {
            if (other && other.kind == "image" && other.clickable && other.form == item.form) {
                if (lefts.indexOf(other.left) < 0)
                    lefts.push(other.left);
                if (tops.indexOf(other.top) < 0)
                    tops.push(other.top);
            }
        });
        function rank(list, value) {
            return list.filter(function (v) {
                return v < value;
            }).length + 1;
        }
        return {row: rank(tops, item.top), column: rank(lefts, item.left)};
    }
    // A picture's name for a screen reader: what it shows, and a cell's place.
    function describe(item) {
        var what = item.path ? pictureWord(item.path) : "puste";
        if (item.clickable) {
            var at = placeOf(item);
            item.node.setAttribute("aria-label", "Wiersz " + at.row + ", kolumna " + at.column + ": " + what);
        } else {
            item.node.setAttribute("aria-label", what);
        }
    }
    // The pictures drawn again at the device's pixel ratio when it changes
    // (the page zoomed, the window moved to a denser screen).
    var shownDpr = typeof window == "object" ? window.devicePixelRatio : 1;
    function redraw() {
        if (window.devicePixelRatio == shownDpr)
            return;
        shownDpr = window.devicePixelRatio;
        elements.forEach(function (item) {
            if (item && item.kind == "image")
                drawPicture(item);
        });
    }
    function watchDensity() {
        var query = window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
        query.addEventListener("change", function () {
            redraw();
            watchDensity();
        }, {once: true});
    }
    // As on the desktop, the focus is not marked until a key is pressed.
    if (typeof document == "object")
        document.addEventListener("keydown", function () {
            document.documentElement.classList.add("vcl-keyboard");
        }, true);
    var pictures = {};  // the pictures made, by their files' paths
    var files = {};  // the bytes read, by path; null for a file that is not there
    // The bytes of a file beside the page, or null; each read at most once.
    var reading = {};
    function read(path) {
        if (!reading[path])
            reading[path] = fetch(path, {cache: "no-store"}).then(function (response) {
                return response.ok ? response.arrayBuffer() : null;
            }).then(function (buffer) {
                return buffer && new Uint8Array(buffer);
            }, function () {
                return null;
            });
        return reading[path];
    }
    // The files the page carries for a disk are the ones the program reads:
    // over HTTP their reading starts at once, beside the program's start.
    if (typeof location == "object" && location.protocol != "file:" && typeof window.VclFiles == "object")
        Object.keys(window.VclFiles).forEach(read);
    if (typeof window == "object") {
        window.addEventListener("resize", function () {
            elements.forEach(function (item) {
                if (item && item.kind == "window" && item.shown)
                    fit(item);
            });
            redraw();
        });
        if (window.matchMedia)
            watchDensity();
    }

    function askMenu(win, clientX, clientY) {
        var p = pointIn(win, clientX, clientY);
        push(MENU, win.id, p.x, p.y);
    }

    var page = {
        programName: function () {
            return programName;
        },
        // What the program is doing, for the tests that drive the page: "idle"
        // (its message loop waits for an event), "modal" (a box or a menu
        // waits for an answer), "running" or "ended".
        state: function () {
            if (document.getElementById("vcl-end") && !document.getElementById("vcl-end").hidden)
                return "ended";
            if (modal)
                return "modal";
            return waiting && !events.length ? "idle" : "running";
        },
        hasPage: function () {
            return typeof document == "object";
        },
        nextEvent: function () {
            return new Promise(function (resolve) {
                function take() {
                    lastEvent = events.shift();
                    resolve(lastEvent.kind | (lastEvent.id << 4));
                }
                if (events.length) {
                    take();
                } else {
                    waiting = take;
                    // The first wait: the window is up and takes input.
                    if (typeof performance == "object" && !performance.getEntriesByName("vcl-ready").length)
                        performance.mark("vcl-ready");
                }
            });
        },
        eventX: function () {
            return lastEvent.x;
        },
        eventY: function () {
            return lastEvent.y;
        },
        makeWindow: function (id, caption, width, height, face, pixels) {
            var panel = make("section", "vcl-window");
            panel.setAttribute("aria-label", caption);
            var bar = make("div", "vcl-titlebar", panel);
            make("span", "vcl-caption", bar).textContent = caption;
            var close = make("button", "vcl-close", bar);
            close.type = "button";
            close.tabIndex = -1;
            close.title = "Zamknij";
            close.setAttribute("aria-label", "Zamknij");
            close.textContent = "\u2715";
            // The client area lies in an area of its size as scaled to fit.
            var area = make("div", "vcl-area", panel);
            var client = make("div", "vcl-client", area);
            client.style.width = width + "px";
            client.style.height = height + "px";
            font(client, face, pixels);
            // What the program writes in a read-only box, said politely to a screen reader.
            var said = make("div", "vcl-said", panel);
            said.setAttribute("aria-live", "polite");
            var win = {id: id, kind: "window", node: panel, bar: bar, area: area, client: client, said: said, scale: 1,
                       shown: false};
            elements[id] = win;
            close.addEventListener("click", function () {
                push(CLOSE, id);
            });
            // A press on the window's face does not take the focus from the key that has it.
            client.addEventListener("mousedown", function (e) {
                if (e.target == client)
                    e.preventDefault();
            });
            client.addEventListener("contextmenu", function (e) {
                e.preventDefault();
                askMenu(win, e.clientX, e.clientY);
            });
            // A long press on a touch screen asks for the menu too; a finger
            // that moves scrolls the page and asks for nothing.
            var press = null, from = null;
            function release() {
                clearTimeout(press);
                press = null;
            }
            client.addEventListener("touchstart", function (e) {
                var t = e.touches[0];
                release();
                from = {x: t.clientX, y: t.clientY};
                press = setTimeout(function () {
                    press = null;
                    askMenu(win, from.x, from.y);
                }, 600);
            }, {passive: true});
            client.addEventListener("touchmove", function (e) {
                var t = e.touches[0];
                if (!from || Math.abs(t.clientX - from.x) > 8 || Math.abs(t.clientY - from.y) > 8)
                    release();
            }, {passive: true});
            ["touchend", "touchcancel"].forEach(function (name) {
                client.addEventListener(name, release, {passive: true});
            });
            // Tab and Shift+Tab go through the window's controls in their tab
            // order, which is the page's, and on out of it to the page around.
            panel.addEventListener("keydown", function (e) {
                if (e.key == "ContextMenu" || (e.key == "F10" && e.shiftKey)) {
                    e.preventDefault();
                    var r = (document.activeElement && client.contains(document.activeElement) ? document.activeElement : client).getBoundingClientRect();
                    askMenu(win, r.left + r.width / 2, r.top + r.height / 2);
                }
            });
        },
        makeControl: function (id, form, kind, left, top, width, height, caption, face, pixels, clickable) {
            var win = elements[form];
            var node;
            if (kind == "edit") {
                node = make("input", "vcl-edit");
                node.type = "text";
                node.value = caption;
                node.addEventListener("input", function () {
                    push(CHANGED, id);
                });
                // A press on a read-only box leaves the focus where it is, as on a disabled one.
                node.addEventListener("mousedown", function (e) {
                    if (node.readOnly)
                        e.preventDefault();
                });
            } else if (kind == "button") {
                node = make("button", "vcl-button");
                node.type = "button";
                node.textContent = caption;
                node.addEventListener("click", function () {
                    push(CLICK, id);
                });
            } else if (kind == "label") {
                node = make("div", "vcl-label");
                node.textContent = caption;
            } else if (clickable) {
                // A picture that answers a click is a button: it takes the
                // focus, and Space or Enter presses it as a click does.
                node = make("button", "vcl-image vcl-cell");
                node.type = "button";
                make("canvas", "", node).setAttribute("aria-hidden", "true");
                node.addEventListener("click", function (e) {
                    if (e.button == 0 && node.getAttribute("aria-disabled") != "true")
                        push(CLICK, id);
                });
            } else {
                node = make("canvas", "vcl-image");
                node.setAttribute("role", "img");
            }
            node.style.left = left + "px";
            node.style.top = top + "px";
            node.style.width = width + "px";
            node.style.height = height + "px";
            node.style.zIndex = String(id);  // later controls lie on top
            font(node, face, pixels);
            win.client.appendChild(node);
            var item = {id: id, kind: kind, form: form, node: node, left: left, top: top, w: width, h: height, picture: null,
                        canvas: node.tagName == "CANVAS" ? node : node.firstChild, clickable: !!clickable};
            elements[id] = item;
            if (kind == "image")
                drawPicture(item);
        },
        setName: function (id, name) {
            var item = elements[id];
            item.node.dataset.name = name;
            // A read-only box is named by its component, as "Wynik".
            if (item.kind == "edit")
                item.node.setAttribute("aria-label", name.charAt(0).toUpperCase() + name.slice(1));
        },
        remove: function (id) {
            var item = elements[id];
            if (item && item.node.parentNode)
                item.node.parentNode.removeChild(item.node);
            elements[id] = null;
        },
        setEnabled: function (id, enabled) {
            var item = elements[id];
            if (item.kind == "image") {
                // A disabled picture takes no clicks: they reach what lies
                // beneath. A cell stays in the tab order, so that the board
                // can be read by Tab, but presses nothing.
                item.node.classList.toggle("vcl-disabled", !enabled);
                if (item.clickable)
                    item.node.setAttribute("aria-disabled", String(!enabled));
            } else if (item.kind == "edit") {
                // A disabled box is read-only, so that a screen reader reads
                // it as it is, out of the tab order as on the desktop.
                item.node.readOnly = !enabled;
                item.node.tabIndex = enabled ? 0 : -1;
                item.node.classList.toggle("vcl-disabled", !enabled);
            } else if (item.kind != "label") {
                item.node.disabled = !enabled;
            }
        },
        setHand: function (id, hand) {
            elements[id].node.classList.toggle("vcl-hand", !!hand);
        },
        setText: function (id, text) {
            var item = elements[id];
            item.node.value = text;
            // What the program shows in a read-only box is its answer: said to a screen reader.
            if (item.node.readOnly && text && elements[item.form].shown)
                elements[item.form].said.textContent = text;
        },
        text: function (id) {
            return elements[id].node.value;
        },
        setPicture: function (id, path, rgb, width, height, shownW, shownH) {
            var item = elements[id];
            // Each picture made once per page, and drawn from memory after that.
            var picture = pictures[path];
            if (!picture || picture.width != width || picture.height != height) {
                picture = document.createElement("canvas");
                picture.width = width;
                picture.height = height;
                var ctx = picture.getContext("2d");
                var image = ctx.createImageData(width, height);
                for (var i = 0, j = 0; i < width * height; ++i, j += 3) {
                    image.data[4 * i] = rgb[j];
                    image.data[4 * i + 1] = rgb[j + 1];
                    image.data[4 * i + 2] = rgb[j + 2];
                    image.data[4 * i + 3] = 255;
                }
                ctx.putImageData(image, 0, 0);
                pictures[path] = picture;
            }
            item.picture = picture;
            item.path = path;
            item.shownW = shownW;
            item.shownH = shownH;
            drawPicture(item);
            describe(item);
        },
        // The controls in tab order: the page's order is the focus order.
        orderTabs: function (ids) {
            ids.forEach(function (id) {
                var node = elements[id].node;
                node.parentNode.appendChild(node);
            });
        },
        show: function (id) {
            var win = elements[id];
            if (!win.node.parentNode)
                screen().appendChild(win.node);
            win.shown = true;
            Array.prototype.forEach.call(win.client.querySelectorAll(".vcl-label"), fitText);
            fit(win);
            elements.forEach(function (item) {
                if (item && item.kind == "image" && item.form == id)
                    describe(item);
            });
            if (!win.client.contains(document.activeElement)) {
                var order = focusable(win);
                if (order.length)
                    order[0].focus();
            }
        },
        hide: function (id) {
            var win = elements[id];
            win.shown = false;
            if (win.node.parentNode)
                win.node.parentNode.removeChild(win.node);
        },
        // A modal box: nothing behind it takes input; Enter, Escape and its
        // OK button close it, and the focus goes back where it was.
        messageBox: function (text, caption, stop) {
            return new Promise(function (resolve) {
                var before = document.activeElement;
                var windows = Array.prototype.slice.call(document.querySelectorAll(".vcl-window"));
                windows.forEach(function (w) {
                    w.inert = true;
                });
                ++modal;
                var shade = make("div", "vcl-modal", screen());
                var box = make("div", "vcl-box", shade);
                box.setAttribute("role", "alertdialog");
                box.setAttribute("aria-modal", "true");
                var bar = make("div", "vcl-titlebar", box);
                var title = make("span", "vcl-caption", bar);
                title.textContent = caption;
                title.id = "vcl-box-caption";
                box.setAttribute("aria-labelledby", title.id);
                var body = make("div", "vcl-box-body", box);
                if (stop)
                    make("div", "vcl-stop", body).setAttribute("aria-hidden", "true");
                var message = make("div", "vcl-box-text", body);
                message.id = "vcl-box-text";
                message.textContent = text;
                box.setAttribute("aria-describedby", message.id);
                var ok = make("button", "vcl-button vcl-ok", box);
                ok.type = "button";
                ok.textContent = "OK";
                font(box, "MS Sans Serif", 11);
                var done = false;
                function close() {
                    if (done)
                        return;
                    done = true;
                    document.removeEventListener("keydown", key, true);
                    shade.parentNode.removeChild(shade);
                    --modal;
                    if (!modal)
                        windows.forEach(function (w) {
                            w.inert = false;
                        });
                    // Once the key that closed it is done, so that it presses nothing behind.
                    setTimeout(function () {
                        if (before && before.focus)
                            before.focus();
                        resolve(1);
                    });
                }
                // The keys reach the box wherever the focus is; a press beside
                // it leaves the focus on its button.
                function key(e) {
                    if (e.key == "Enter" || e.key == "Escape") {
                        e.preventDefault();
                        e.stopPropagation();
                        close();
                    } else if (e.key == "Tab") {
                        e.preventDefault();
                        e.stopPropagation();
                        ok.focus();
                    }
                }
                document.addEventListener("keydown", key, true);
                shade.addEventListener("mousedown", function (e) {
                    if (e.target != ok)
                        e.preventDefault();
                });
                ok.addEventListener("click", close);
                ok.focus();
            });
        },
        // The pop-up menu at a point of the window: the chosen line's number,
        // or -1 when it was closed without a choice.
        popup: function (form, x, y, lines) {
            return new Promise(function (resolve) {
                var win = elements[form];
                var before = document.activeElement;
                ++modal;
                var backdrop = make("div", "vcl-backdrop", screen());
                var menu = make("div", "vcl-menu", screen());
                menu.setAttribute("role", "menu");
                font(menu, "MS Sans Serif", 11);
                var items = [];
                lines.forEach(function (line, index) {
                    if (line == "-") {
                        make("div", "vcl-separator", menu).setAttribute("role", "separator");
                        return;
                    }
                    var item = make("div", "vcl-menuitem", menu);
                    item.setAttribute("role", "menuitem");
                    item.tabIndex = -1;
                    item.textContent = line;
                    item.addEventListener("click", function () {
                        close(index);
                    });
                    item.addEventListener("mousemove", function () {
                        item.focus();
                    });
                    items.push({node: item, index: index});
                });
                // At the point asked for, kept inside the viewport.
                var r = win.client.getBoundingClientRect();
                var left = r.left + x * win.scale, top = r.top + y * win.scale;
                menu.style.left = Math.max(0, Math.min(left, window.innerWidth - menu.offsetWidth)) + "px";
                menu.style.top = Math.max(0, Math.min(top, window.innerHeight - menu.offsetHeight)) + "px";
                var done = false;
                function close(index) {
                    if (done)
                        return;
                    done = true;
                    document.removeEventListener("keydown", key, true);
                    menu.parentNode.removeChild(menu);
                    backdrop.parentNode.removeChild(backdrop);
                    --modal;
                    setTimeout(function () {
                        if (before && before.focus)
                            before.focus();
                        resolve(index);
                    });
                }
                function at() {
                    for (var i = 0; i < items.length; ++i)
                        if (items[i].node == document.activeElement)
                            return i;
                    return -1;
                }
                backdrop.addEventListener("mousedown", function (e) {
                    e.preventDefault();
                    close(-1);
                });
                backdrop.addEventListener("contextmenu", function (e) {
                    e.preventDefault();
                    close(-1);
                });
                menu.addEventListener("contextmenu", function (e) {
                    e.preventDefault();
                });
                // The keys reach the menu wherever the focus is.
                function key(e) {
                    var i = at();
                    if (e.key == "ArrowDown" || e.key == "ArrowUp") {
                        var n = items.length;
                        var next = e.key == "ArrowDown" ? (i < 0 ? 0 : (i + 1) % n) : (i < 0 ? n - 1 : (i + n - 1) % n);
                        items[next].node.focus();
                    } else if (e.key == "Home") {
                        items[0].node.focus();
                    } else if (e.key == "End") {
                        items[items.length - 1].node.focus();
                    } else if (e.key == "Enter" || e.key == " ") {
                        if (i >= 0)
                            close(items[i].index);
                    } else if (e.key == "Escape" || e.key == "Tab") {
                        close(-1);
                    } else {
                        return;
                    }
                    e.preventDefault();
                    e.stopPropagation();
                }
                document.addEventListener("keydown", key, true);
                if (items.length)
                    items[0].node.focus();
                else
                    close(-1);
            });
        },
        // Puts the file at path into the program's folder as the page has it:
        // beside the page, or, opened from a disk where that cannot be read,
        // inside the page under the same name; 0 when it has none. Each file
        // is read once per page and kept (keptFile).
        fetchFile: async function (path) {
            var data = null;
            if (location.protocol == "file:") {
                var inside = window.VclFiles;
                if (inside && Object.prototype.hasOwnProperty.call(inside, path)) {
                    var bytes = atob(inside[path]);
                    data = new Uint8Array(bytes.length);
                    for (var i = 0; i < bytes.length; ++i)
                        data[i] = bytes.charCodeAt(i);
                }
            } else {
                data = await read(path);
            }
            files[path] = data;
            return page.keptFile(path);
        },
        // The file at path put into the program's folder from what was read
        // before: 1, or 0 when the page has none; -1 when not read yet.
        keptFile: function (path) {
            if (!Object.prototype.hasOwnProperty.call(files, path))
                return -1;
            var data = files[path];
            try {
                FS.unlink(path);
            } catch (e) {
            }
            if (!data)
                return 0;
            var slash = path.lastIndexOf("/");
            if (slash > 0)
                FS.mkdirTree(path.substring(0, slash));
            FS.writeFile(path, data);
            return 1;
        },
        // The program has ended: the page says so and offers to start it again.
        ended: function (text) {
            var end = document.getElementById("vcl-end") || make("div", "", screen());
            end.id = "vcl-end";
            end.hidden = false;
            end.textContent = "";
            make("p", "", end).textContent = text;
            var again = make("button", "vcl-again", end);
            again.type = "button";
            again.textContent = "Uruchom ponownie";
            again.addEventListener("click", function () {
                location.reload();
            });
            again.focus();
        },
    };
    return page;
})();

// The program starts once the page and its code are ready; main runs with
// the message loop suspended between events, and its end is reported.
var Module = typeof Module != "undefined" ? Module : {};
Module.noInitialRun = true;
// The program's WebAssembly travels gzip'd inside its script (programWasm,
// set at the script's end, so read once the script has run).
Module.instantiateWasm = function (imports, receive) {
    if (vclUnsupported)
        return {};
    performance.mark("vcl-script");
    Promise.resolve().then(function () {
        var text = atob(window.programWasm);
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; i++)
            bytes[i] = text.charCodeAt(i);
        var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
        return new Response(stream).arrayBuffer();
    }).then(function (buffer) {
        var compiled = WebAssembly.instantiate(buffer, imports);
        // While it compiles, the browser readies its number formats, which the
        // runtime asks for the decimal separator as it starts (their first use
        // costs tens of milliseconds).
        try {
            new Intl.NumberFormat(navigator.language).formatToParts(1.5);
        } catch (e) {
        }
        return compiled;
    }).then(function (result) {
        performance.mark("vcl-compiled");
        receive(result.instance, result.module);
    }, function (error) {
        VclPage.ended("Nie udało się wczytać programu.");
    });
    return {};
};
Module.onAbort = function () {
    if (VclPage.hasPage())
        VclPage.ended("Program został przerwany z powodu błędu.");
};
Module.onRuntimeInitialized = function () {
    if (!VclPage.hasPage())
        return;
    performance.mark("vcl-main");
    Promise.resolve(Module.ccall("main", "number", [], [], {async: true})).then(function (status) {
        VclPage.ended("Program zakończył działanie (kod wyjścia: " + status + ").");
    }, function (error) {
        if (error && error.name == "ExitStatus")
            VclPage.ended("Program zakończył działanie (kod wyjścia: " + error.status + ").");
        else
            VclPage.ended("Program został przerwany z powodu błędu.");
    });
};
