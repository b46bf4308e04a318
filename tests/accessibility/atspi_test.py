"""Walks the application's accessible tree over AT-SPI, as a screen reader
does: the names of the menus and dialogs, F5, and the braille line read back
through the text interface of the braille page."""
import subprocess
import sys
import time

import pyatspi

TITLE = "もりそら For Windows"
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def wait_for(find, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node, depth
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return
    for child in children:
        if child is not None:
            yield from walk(child, depth + 1)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def find(app, pred):
    for node, _ in walk(app):
        try:
            if pred(node):
                return node
        except Exception:
            pass
    return None


def role(node):
    return node.getRoleName()


def press(key):
    # A real key press on the application's window, which has the X focus
    # (there is no window manager to give it).
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                             capture_output=True, text=True).stdout.split()
    if windows:
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=False)
    subprocess.run(["xdotool", "key", key], check=True)


def main():
    program = sys.argv[1]
    app_process = subprocess.Popen([program])
    try:
        run(app_process)
    finally:
        app_process.terminate()
        try:
            app_process.wait(5)
        except subprocess.TimeoutExpired:
            app_process.kill()
    if failures:
        print(f"{len(failures)} failed")
        sys.exit(1)
    print("accessibility test passed")


def run(app_process):
    app = wait_for(lambda: application(app_process.pid))
    check(app is not None, "the application is on the accessibility bus")
    if app is None:
        return
    frame = wait_for(lambda: find(app, lambda n: role(n) == "frame" and n.name == TITLE))
    check(frame is not None, f"a frame named {TITLE}")

    # The menus, as a screen reader names them.
    bar = find(app, lambda n: role(n) == "menu bar")
    menus = [bar.getChildAtIndex(i).name for i in range(bar.childCount)] if bar else []
    print("menus:", menus)
    check(menus == ["ファイル(F)", "編集(E)", "表示(V)", "点字(B)", "ヘルプ(H)"],
          "the editor's menus by name")
    unnamed = [f"{role(n)} at depth {d}" for n, d in walk(app)
               if role(n) in ("push button", "menu item", "check box", "radio button",
                              "text", "combo box", "spin button", "menu")
               and not n.name and n.getState().contains(pyatspi.STATE_SHOWING)]
    check(not unnamed, "every control shown has a name" + (f" (not: {unnamed})" if unnamed else ""))

    # Text into the editor through the editable text interface, then F5.
    editor = find(app, lambda n: role(n) == "text" and n.getState().contains(pyatspi.STATE_EDITABLE))
    check(editor is not None, "the editor's text box")
    if editor is None:
        return
    # Fourteen lines, more than two pages of six, each its own braille line.
    rest = ["いち", "にい", "さん", "よん", "ごー", "ろく", "なな", "はち", "きゅー", "じゅー",
            "じゅーいち", "じゅーに"]
    source = "きょうは　いい　てんきです。\nあしたも　はれ。\n" + "\n".join(rest)
    editor.queryEditableText().insertText(0, source, len(source))
    editor.queryComponent().grabFocus()
    time.sleep(0.3)
    press("F5")

    def braille_page():
        return find(app, lambda n: n.name.startswith("点字ページ") and role(n) == "text")

    page = wait_for(braille_page)
    check(page is not None, "after F5 a braille page")
    if page is None:
        return
    text = page.queryText()
    first = text.getText(0, -1)
    print("name:", page.name)
    print("description:", page.description)
    print("line 1:", first)
    check(page.name == "点字ページ　行 1 / 14　ページ 1 / 1", "the page's name says where")
    check(len(first) > 0 and 0x2800 <= ord(first[0]) <= 0x28FF, "the line starts in Unicode braille")
    check(first.endswith("\u3000きょうは　いい　てんきです。"), "followed by its source line")
    check(page.getState().contains(pyatspi.STATE_FOCUSED), "the page has the keyboard focus")
    check(page.getState().contains(pyatspi.STATE_READ_ONLY) or
          not page.getState().contains(pyatspi.STATE_EDITABLE), "the page is read-only")

    press("Down")
    second = wait_for(lambda: (lambda t: t if t != first else None)(page.queryText().getText(0, -1)), 5)
    print("line 2:", second)
    check(second is not None and second.endswith("\u3000あしたも　はれ。"), "Down reads the next line")
    check(wait_for(lambda: page.name.startswith("点字ページ　行 2 / 14"), 5), "the name follows")

    # At the end, Ctrl+R shows the other view from line 1 with the bar left
    # at the end: what the page says is the line it shows in the cursor's row.
    press("ctrl+End")
    check(wait_for(lambda: page.name.startswith("点字ページ　行 14 / 14"), 5), "Ctrl+End: the last line")
    press("ctrl+r")
    check(wait_for(lambda: page.name.startswith("点字ページ　行 6 / 14"), 5),
          "after Ctrl+R the name says the line shown (" + page.name + ")")
    check(wait_for(lambda: page.queryText().getText(0, -1).endswith("\u3000よん"), 5),
          "and the text is that line's")
    press("ctrl+End")
    check(wait_for(lambda: page.queryText().getText(0, -1).endswith("\u3000じゅーに"), 5),
          "Ctrl+End again reads the last line")
    press("ctrl+r")

    # The braille window's menus, with the zoom.
    bar = find(app, lambda n: role(n) == "menu bar")
    view = find(bar, lambda n: role(n) == "menu item" and n.name == "表示(V)") if bar else None
    items = [view.getChildAtIndex(0).getChildAtIndex(i).name
             for i in range(view.getChildAtIndex(0).childCount)] if view else []
    print("表示:", items)
    for name in ("拡大(I)", "縮小(O)", "標準の大きさ"):
        check(name in items, f"表示 has {name}")

    # A dialog is read as it opens: its name, and the focus inside it.
    version = find(app, lambda n: role(n) == "menu item" and n.name.startswith("バージョン情報"))
    check(version is not None, "a menu item バージョン情報")
    if version is not None:
        version.queryAction().doAction(0)
        dialog = wait_for(lambda: find(app, lambda n: role(n) in ("dialog", "frame", "window")
                                       and n.name == "バージョン情報"
                                       and n.getState().contains(pyatspi.STATE_SHOWING)))
        check(dialog is not None, "the version dialog opens named バージョン情報")
        if dialog is not None:
            focused = wait_for(lambda: find(dialog, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)), 5)
            check(focused is not None, "the focus is inside the version dialog" +
                  (f" ({role(focused)} {focused.name})" if focused is not None else ""))


if __name__ == "__main__":
    main()
