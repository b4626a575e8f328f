"""Drives a windowed program's page in headless Chromium, offline: real
clicks and keys through the browser's input, and what the page shows read
back: the display, the message boxes, the menu, the pictures on the screen.
Every wait is for a state the page reports, bounded in time. The browser is
browser.py's: the one with_browser shares, each page in a tab of its own."""

import base64
import http.server
import json
import os
import shutil
import struct
import tempfile
import threading
import time
import zlib

from browser import Browser, BrowserError


# The keys the tests press: (key, code, Windows key code, text).
class Keys:
    ENTER = ("Enter", "Enter", 13, "\r")
    ESCAPE = ("Escape", "Escape", 27, "")
    TAB = ("Tab", "Tab", 9, "")
    SHIFT = ("Shift", "ShiftLeft", 16, "")
    F10 = ("F10", "F10", 121, "")
    ARROW_DOWN = ("ArrowDown", "ArrowDown", 40, "")
    ARROW_UP = ("ArrowUp", "ArrowUp", 38, "")
    SPACE = (" ", "Space", 32, " ")


# The modifier bits of the protocol's input events, by the key that sets them.
MODIFIERS = {"Shift": 8}
BUTTONS = {"left": 1, "right": 2}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Folder:
    """A copy of the built pages in a folder of its own, served over
    loopback with no special headers, and the requests that reached it."""

    def __init__(self, bin_dir):
        self.path = tempfile.mkdtemp(prefix="web-window-")
        shutil.copytree(bin_dir, self.path, dirs_exist_ok=True)
        self.requests = []
        folder = self

        class Handler(QuietHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder.path, **kwargs)

            def do_GET(self):
                folder.requests.append(self.path)
                super().do_GET()

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def url(self, page):
        return "http://127.0.0.1:%d/%s" % (self.server.server_port, page)

    def file_url(self, page):
        return "file://" + os.path.join(self.path, page)

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.path, ignore_errors=True)


def decode_png(data):
    """An 8-bit RGB or RGBA PNG as (width, height, rows of (r, g, b))."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def read_bmp(path):
    """A 24-bit uncompressed Windows bitmap as rows of (r, g, b), top first."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack("<I", data[10:14])
    width, height = struct.unpack("<ii", data[18:26])
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        line = data[offset + y * stride:offset + y * stride + width * 3]
        rows.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)])
    return rows[::-1] if height > 0 else rows


_browser = None


def browser():
    """The process's one connection to the browser, made at first use."""
    global _browser
    if _browser is None:
        _browser = Browser()
    return _browser


class Page:
    """One program's page, in a tab of its own, in the language given."""

    def __init__(self, bin_dir, program, lang="pl-PL", dpr=1, size=(800, 600), over="http", prepare=None,
                 phone=False):
        self.folder = Folder(bin_dir)
        if prepare:
            prepare(self.folder.path)
        self.tab = browser().open("about:blank")
        # The page's language, as the browser's own would be: its Intl and navigator.languages.
        self.tab.call("Emulation.setLocaleOverride", {"locale": lang})
        agent = self.tab.evaluate("navigator.userAgent")
        self.tab.call("Network.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": lang})
        # The viewport and its density, as a dense screen's, or a phone's (its
        # scroll bars over the page, the page's own viewport honoured).
        self.tab.call("Emulation.setDeviceMetricsOverride",
                      {"width": size[0], "height": size[1], "deviceScaleFactor": dpr, "mobile": phone})
        self.dpr = dpr
        url = self.folder.url if over == "http" else self.folder.file_url
        self.tab.call("Page.navigate", {"url": url(program + ".html")})
        self.settle()

    def close(self):
        try:
            self.tab.close()
        finally:
            self.folder.close()

    def js(self, script, *args):
        """The value of a function's body run in the page with the arguments (JSON values)."""
        return self.tab.evaluate("(function () { %s\n}).apply(null, %s)" % (script, json.dumps(list(args))))

    def reload(self, by=None):
        """Loads the page afresh, or has a click on what the CSS selector `by`
        finds do it, and waits for the program in the new page (the old one
        may still be seen for a while)."""
        self.js("window.vclStale = true")
        if by:
            self.click_element(by)
        else:
            self.tab.call("Page.reload")
        self.tab.wait_for("!window.vclStale")
        return self.settle()

    # --- waiting for the page ---

    def state(self):
        try:
            return self.js("return typeof VclPage == 'object' ? VclPage.state() : 'loading'")
        except BrowserError:
            return "loading"  # between two documents

    def settle(self, seconds=20):
        """Waits until the program waits: for an event, a box's or a menu's
        answer, or nothing more once it has ended."""
        deadline = time.monotonic() + seconds
        while True:
            state = self.state()
            if state in ("idle", "modal", "ended"):
                return state
            if time.monotonic() > deadline:
                raise AssertionError("the page is still %s after %d s" % (state, seconds))
            time.sleep(0.005)

    # --- what the page shows ---

    def display(self, name="wynik"):
        return self.js("return document.querySelector('.vcl-window [data-name=\"' + arguments[0] + '\"]').value", name)

    def box(self):
        """The open message box as (text, caption, stop icon), or None."""
        return self.js("""
            var box = document.querySelector('.vcl-box');
            return box && [box.querySelector('.vcl-box-text').textContent,
                           box.querySelector('.vcl-caption').textContent, !!box.querySelector('.vcl-stop')];""")

    def menu(self):
        """The open pop-up menu's lines, "-" for a divider; None when closed."""
        return self.js("""
            var menu = document.querySelector('.vcl-menu');
            return menu && Array.prototype.map.call(menu.children, function (line) {
                return line.getAttribute('role') == 'separator' ? '-' : line.textContent; });""")

    def focused(self):
        """The name of the control that has the focus, or the role or class of what has it."""
        return self.js("""
            var e = document.activeElement;
            return e.dataset && e.dataset.name || e.getAttribute('role') || e.className;""")

    def focus_side(self):
        """Where the focus is: "window" (in a program's window), or "before" or
        "after" it in the page."""
        return self.js("""
            var e = document.activeElement, w = document.querySelector('.vcl-window');
            if (w.contains(e)) return 'window';
            return w.compareDocumentPosition(e) & Node.DOCUMENT_POSITION_PRECEDING ? 'before' : 'after';""")

    def controls(self):
        """Every button and box that takes a click in the window and its title
        bar: name or class, and box in the viewport."""
        return self.js("""
            var all = document.querySelectorAll('.vcl-window button, .vcl-window input:not([readonly])');
            return Array.prototype.map.call(all, function (e) {
                var r = e.getBoundingClientRect();
                return [e.dataset.name || e.className, r.left, r.top, r.width, r.height];
            });""")

    def window_rect(self):
        """The window's box, frame and title bar too, in the viewport."""
        return self.js("var r = document.querySelector('.vcl-window').getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];")

    def accessibility(self):
        """The page's accessibility tree as Chromium gives it to a screen
        reader, its ignored nodes left out: for each node a dict of its role,
        name, value, properties ({name: value}) and text (the texts within it)."""
        self.tab.call("Accessibility.enable")
        nodes = {node["nodeId"]: node for node in self.tab.call("Accessibility.getFullAXTree")["nodes"]}

        def text(node):
            if node.get("role", {}).get("value") == "StaticText":
                return node.get("name", {}).get("value", "")
            return "".join(text(nodes[child]) for child in node.get("childIds", []) if child in nodes)

        return [{"role": node.get("role", {}).get("value"), "name": node.get("name", {}).get("value"),
                 "value": node.get("value", {}).get("value"), "text": text(node),
                 "properties": {p["name"]: p["value"].get("value") for p in node.get("properties", [])}}
                for node in nodes.values() if not node.get("ignored")]

    def ended(self):
        return self.js("var e = document.getElementById('vcl-end'); return e && !e.hidden ? e.querySelector('p').textContent : null")

    def window_shown(self):
        return self.js("return !!document.querySelector('#vcl-screen .vcl-window')")

    def rect(self, name=None):
        """An element's box in CSS pixels of the viewport; the window's client area without a name."""
        selector = '.vcl-window [data-name="%s"]' % name if name else ".vcl-window .vcl-client"
        return self.js("var r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];", selector)

    def cursor_at(self, x, y):
        """The pointer's shape over a point of the client area (design pixels)."""
        return self.js("""
            var c = document.querySelector('.vcl-window .vcl-client').getBoundingClientRect();
            var e = document.elementFromPoint(c.left + arguments[0], c.top + arguments[1]);
            return getComputedStyle(e).cursor;""", x, y)

    def screenshot(self):
        """The viewport as the screen shows it, in device pixels."""
        data = self.tab.call("Page.captureScreenshot", {"format": "png"})["data"]
        return decode_png(base64.b64decode(data))

    # --- acting on it as a user does ---

    def mouse(self, kind, x, y, button="none", buttons=0):
        """One mouse event at a point of the viewport (CSS pixels)."""
        event = {"type": kind, "x": x, "y": y, "button": button, "buttons": buttons}
        if kind != "mouseMoved":
            event["clickCount"] = 1
        self.tab.call("Input.dispatchMouseEvent", event)

    def client_point(self, x, y):
        """A point of the client area (design pixels) in the viewport, the window
        scaled down to fit as it may be."""
        return self.js("""
            var c = document.querySelector('.vcl-window .vcl-client'), r = c.getBoundingClientRect();
            var scale = r.width / c.offsetWidth;
            return [r.left + arguments[0] * scale, r.top + arguments[1] * scale];""", x, y)

    def click_point(self, x, y, button="left"):
        """A real click at a point of the viewport."""
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, button, BUTTONS[button])
        self.mouse("mouseReleased", x, y, button)
        return self.settle()

    def click_at(self, x, y, button="left"):
        """A real click at a point of the client area (design pixels)."""
        return self.click_point(*self.client_point(x, y), button)

    def click(self, name, button="left"):
        """A real click at the centre of a control."""
        x, y = self.js("""
            var e = document.querySelector('.vcl-window [data-name="' + arguments[0] + '"]');
            return [e.offsetLeft + e.offsetWidth / 2, e.offsetTop + e.offsetHeight / 2];""", name)
        return self.click_at(x, y, button)

    def click_element(self, selector):
        """A real click at the centre of what the CSS selector finds on the page."""
        x, y = self.js("""
            var e = document.querySelector(arguments[0]);
            if (!e) return [null, null];
            e.scrollIntoView({block: 'nearest'});
            var r = e.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", selector)
        if x is None:
            raise AssertionError("nothing on the page is %s" % selector)
        return self.click_point(x, y)

    def long_press(self, x, y, seconds=0.8, moved=(0, 0)):
        """A finger held on a point of the client area (design pixels) of a
        touch screen, moved by so many CSS pixels after it touched, for so
        long as the page's own clock counts: its timers due by then have run."""
        left, top = self.client_point(x, y)
        self.tab.call("Emulation.setTouchEmulationEnabled", {"enabled": True})
        self.tab.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": left, "y": top}]})
        if moved != (0, 0):
            self.tab.call("Input.dispatchTouchEvent",
                          {"type": "touchMove", "touchPoints": [{"x": left + moved[0], "y": top + moved[1]}]})
        self.js("return new Promise(function (done) { setTimeout(done, arguments[0]); })".replace(
            "arguments[0]", str(int(seconds * 1000))))
        self.tab.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        return self.settle()

    def key_event(self, kind, key, modifiers):
        name, code, keycode, text = key
        event = {"type": kind, "key": name, "code": code, "windowsVirtualKeyCode": keycode, "modifiers": modifiers}
        if kind == "keyDown" and text:
            event.update(text=text, unmodifiedText=text)
        self.tab.call("Input.dispatchKeyEvent", event)

    def keys(self, *keys):
        """Keys pressed and let go in turn."""
        for key in keys:
            self.tab.key(*key)
        return self.settle()

    def press(self, *keys):
        """Keys held together, such as Shift and F10."""
        modifiers = 0
        for key in keys[:-1]:
            self.key_event("keyDown", key, modifiers)
            modifiers |= MODIFIERS.get(key[0], 0)
        self.key_event("keyDown", keys[-1], modifiers)
        self.key_event("keyUp", keys[-1], modifiers)
        for key in reversed(keys[:-1]):
            modifiers &= ~MODIFIERS.get(key[0], 0)
            self.key_event("keyUp", key, modifiers)
        return self.settle()

    def answer(self, key=Keys.ENTER):
        """Closes the open box with a key, or with its OK button (key None)."""
        if key is None:
            return self.click_element(".vcl-box .vcl-ok")
        return self.keys(key)

    def choose(self, caption):
        """Clicks the open menu's line."""
        point = self.js("""
            var lines = document.querySelectorAll('.vcl-menu [role=menuitem]');
            for (var i = 0; i < lines.length; ++i)
                if (lines[i].textContent == arguments[0]) {
                    var r = lines[i].getBoundingClientRect();
                    return [r.left + r.width / 2, r.top + r.height / 2];
                }
            return null;""", caption)
        if not point:
            raise AssertionError("no menu line %r in %r" % (caption, self.menu()))
        return self.click_point(*point)

    def press_and_release(self, press, release):
        """The left button pressed at one point of the client area and released at another."""
        x0, y0 = self.client_point(*press)
        x1, y1 = self.client_point(*release)
        self.mouse("mouseMoved", x0, y0)
        self.mouse("mousePressed", x0, y0, "left", 1)
        self.mouse("mouseMoved", x1, y1, "left", 1)
        self.mouse("mouseReleased", x1, y1, "left")
        return self.settle()

    def click_key(self, caption):
        """A click on the window's key with that caption."""
        name = self.js("""
            var keys = document.querySelectorAll('.vcl-window .vcl-client button');
            for (var i = 0; i < keys.length; ++i)
                if (keys[i].textContent == arguments[0])
                    return keys[i].dataset.name;
            return null;""", caption)
        if not name:
            raise AssertionError("no key %r" % caption)
        return self.click(name)

    def shows(self, name, pictures):
        """Which of the pictures (name: rows of pixels) the image control shows,
        read from its canvas on a grid of points; None for none of them."""
        size = self.js("return document.querySelector('.vcl-window [data-name=\"' + arguments[0] + '\"]').offsetWidth", name)
        samples = self.js("""
            var shown = document.querySelector('.vcl-window [data-name="' + arguments[0] + '"]');
            var canvas = shown.tagName == 'CANVAS' ? shown : shown.querySelector('canvas');
            var f = canvas.width / arguments[1], ctx = canvas.getContext('2d'), out = [];
            for (var y = 1; y < arguments[1]; y += 3)
                for (var x = 1; x < arguments[1]; x += 3) {
                    var d = ctx.getImageData(Math.floor(x * f), Math.floor(y * f), 1, 1).data;
                    out.push([x, y, d[0], d[1], d[2], d[3]]);
                }
            return out;""", name, size)
        for picture, rows in pictures.items():
            if len(rows) == size and all(tuple(rows[y][x]) == (r, g, b) and a == 255 for x, y, r, g, b, a in samples):
                return picture
        return None
