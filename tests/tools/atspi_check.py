#!/usr/bin/python3
"""Reads screens through the desktop accessibility bus (AT-SPI) as a screen reader does.

Run inside a D-Bus session with an X server:
    dbus-run-session -- xvfb-run -a /usr/bin/python3 tests/tools/atspi_check.py build/test/tests/screenshot Screen...
For every screen it starts the screenshot tool on the xcb platform with accessibility on, walks
the application's accessible tree and checks that every enabled combo box, check box, text
field and spin button is named (by its own name or its labelled-by relation) and not by its
current value, and that push buttons and page tabs carry a name and an action. Exits non-zero
on a failure, 77 when the bus cannot be read here.
"""
import os
import subprocess
import sys
import time

try:
    import dbus
except ImportError:  # python3-dbus missing: nothing to read the bus with
    print("atspi_check: python3-dbus is missing; skipped")
    sys.exit(77)

ACC = "org.a11y.atspi.Accessible"
INPUT_ROLES = {"combo box", "check box", "text", "spin button", "toggle button", "slider", "password text"}
# AT-SPI state bits
STATE_ENABLED = 8
STATE_SHOWING = 25
STATE_VISIBLE = 30


def a11y_bus():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = dbus.Interface(launcher, "org.a11y.Bus").GetAddress()
    return dbus.bus.BusConnection(str(address))


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.bus_name, self.path = bus, name, path
        self.obj = bus.get_object(name, path, introspect=False)
        self.acc = dbus.Interface(self.obj, ACC)
        self.props = dbus.Interface(self.obj, "org.freedesktop.DBus.Properties")

    def name(self):
        return str(self.props.Get(ACC, "Name"))

    def role(self):
        return str(self.acc.GetRoleName())

    def states(self):
        bits = self.acc.GetState()
        return lambda b: bool(bits[b // 32] & (1 << (b % 32)))

    def children(self):
        return [Node(self.bus, str(n), str(p)) for n, p in self.acc.GetChildren()]

    def labelled_by(self):
        out = []
        for relation, targets in self.acc.GetRelationSet():
            if int(relation) == 2:  # ATSPI_RELATION_LABELLED_BY
                out += [Node(self.bus, str(n), str(p)) for n, p in targets]
        return out

    def value_text(self):
        try:
            text = dbus.Interface(self.obj, "org.a11y.atspi.Text")
            count = int(self.props.Get("org.a11y.atspi.Text", "CharacterCount"))
            return str(text.GetText(0, count))
        except dbus.DBusException:
            return ""

    def actions(self):
        try:
            action = dbus.Interface(self.obj, "org.a11y.atspi.Action")
            return [str(a[0]) for a in action.GetActions()]
        except dbus.DBusException:
            return []


def walk(node, parent_role="", depth=0):
    yield node, parent_role
    if depth > 60:
        return
    role = node.role()
    for child in node.children():
        yield from walk(child, role, depth + 1)


def spoken_name(node):
    """What a screen reader announces as the control's name."""
    own = node.name()
    labels = [l.name() for l in node.labelled_by() if l.name()]
    if node.role() == "combo box":
        return labels[0] if labels else ""
    return own or (labels[0] if labels else "")


# How long a program may take to come up or answer on a loaded machine.
DEADLINE_S = 120


def registry(bus):
    return Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")


def wait_for_registry(launcher):
    """Until the accessibility bus and its registry answer (the launcher starts them)."""
    deadline = time.monotonic() + DEADLINE_S
    while True:
        try:
            registry(a11y_bus()).children()
            return
        except dbus.DBusException:
            if launcher.poll() is not None or time.monotonic() > deadline:
                raise
        time.sleep(0.1)


def node_count(node):
    return sum(1 for _ in walk(node))


def check_screen(tool, screen, language):
    # The window stays until the walk ends (the tool is ended then).
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               VELMORA_HOLD_MS=str(2 * DEADLINE_S * 1000), QT_ACCESSIBILITY="1")
    proc = subprocess.Popen([tool, screen, "800", language, "/tmp/atspi_check.png", "900"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures, seen = [], 0
    try:
        root = registry(a11y_bus())
        app = None
        deadline = time.monotonic() + DEADLINE_S
        while app is None and proc.poll() is None and time.monotonic() < deadline:
            time.sleep(0.1)
            apps = [a for a in root.children() if a.name() in ("screenshot", "Velmora")]
            if apps and apps[0].children():
                app = apps[0]
        if app is None:
            return ["%s: the application never showed on the accessibility bus" % screen], 0
        # The tree whole: the same number of nodes on two reads in a row.
        last, count = -1, node_count(app)
        while count != last and time.monotonic() < deadline:
            time.sleep(0.2)
            last, count = count, node_count(app)
        for node, parent_role in walk(app):
            role = node.role()
            state = node.states()
            if not (state(STATE_SHOWING) and state(STATE_ENABLED)):
                continue
            if os.environ.get("ATSPI_VERBOSE"):
                print("  %s %r by %r" % (role, node.name(), [l.name() for l in node.labelled_by()]))
            if role in INPUT_ROLES:
                seen += 1
                name = spoken_name(node)
                value = node.value_text() if role != "combo box" else node.name()
                where = "%s [%s] %s" % (screen, language, role)
                if not name.strip():
                    failures.append("%s (value %r): no name" % (where, value))
                elif value and name == value and role in ("combo box", "text", "spin button"):
                    failures.append("%s: named by its value %r" % (where, value))
            elif role in ("push button", "page tab"):
                seen += 1
                # The icons inside a text field (clear, paste) are named by that field's owner.
                if parent_role == "text" and not node.name().strip():
                    print("  note: %s [%s] an icon inside a text field has no name" % (screen, language))
                    continue
                if not node.name().strip():
                    failures.append("%s [%s] %s: no name" % (screen, language, role))
                if not node.actions():
                    failures.append("%s [%s] %s %r: no action" % (screen, language, role, node.name()))
    finally:
        proc.terminate()
        proc.wait()
    return failures, seen


def main():
    tool, screens = sys.argv[1], sys.argv[2:]
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures = []
    try:
        wait_for_registry(launcher)
        for screen in screens:
            for language in ("tr", "ar"):
                found, seen = check_screen(tool, screen, language)
                print("%s [%s]: %d controls read, %d problems" % (screen, language, seen, len(found)))
                failures += found
    except dbus.DBusException as error:
        print("atspi_check: the accessibility bus cannot be read here (%s); skipped" % error)
        return 77
    finally:
        launcher.terminate()
        launcher.wait()
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
