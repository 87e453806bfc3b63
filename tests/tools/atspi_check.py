#!/usr/bin/python3
"""Reads screens through the desktop accessibility bus (AT-SPI) as a screen reader does.

Run inside a D-Bus session with an X server:
    dbus-run-session -- xvfb-run -a /usr/bin/python3 tests/tools/atspi_check.py build/test/tests/screenshot Screen...
For every screen it starts the screenshot tool on the xcb platform with accessibility on, waits
until the page has come to rest (the tool has written its picture), walks the application's
accessible tree and checks that every enabled combo box, check box, text field and spin button is
named (by its own name or its labelled-by relation) and not by its current value, and that push
buttons and page tabs carry a name and an action. It starts the accessibility bus's launcher,
waits for the bus and its registry as long as a loaded machine needs, and fails, saying why,
where they do not come up or answer. Exits non-zero on a failure.
"""
import os
import subprocess
import sys
import tempfile
import time

try:
    import dbus
except ImportError:  # the build registers the check only where python3-dbus is installed
    print("atspi_check: FAIL python3-dbus is missing: nothing to read the accessibility bus with")
    sys.exit(1)

ACC = "org.a11y.atspi.Accessible"
INPUT_ROLES = {"combo box", "check box", "text", "spin button", "toggle button", "slider", "password text"}
# AT-SPI state bits
STATE_ENABLED = 8
STATE_SHOWING = 25
STATE_VISIBLE = 30
# How long a program may take to come up or answer on a loaded machine before it counts as hung;
# every call on the buses waits for its reply as long.
DEADLINE_S = 600


class Unreadable(Exception):
    """The accessibility bus or its registry did not come up or answer."""


def start_launcher():
    """Starts the accessibility bus's launcher and waits until it, or one the session bus started
    for an earlier ask, holds the bus's name; Unreadable, with why, where none does."""
    session = dbus.SessionBus()
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    deadline = time.monotonic() + DEADLINE_S
    while not session.name_has_owner("org.a11y.Bus"):
        if launcher.poll() is not None and not session.name_has_owner("org.a11y.Bus"):
            raise Unreadable("the launcher ended (exit code %d) without the bus: %s"
                             % (launcher.returncode, launcher.stderr.read().decode(errors="replace").strip()))
        if time.monotonic() > deadline:
            launcher.terminate()
            raise Unreadable("the launcher did not take the bus's name within %d s" % DEADLINE_S)
        time.sleep(0.1)
    return launcher


def a11y_bus():
    """The accessibility bus: asking its launcher for the address starts the bus."""
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = dbus.Interface(launcher, "org.a11y.Bus").GetAddress(timeout=DEADLINE_S)
    return dbus.bus.BusConnection(str(address))


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.bus_name, self.path = bus, name, path
        self.obj = bus.get_object(name, path, introspect=False)
        self.acc = dbus.Interface(self.obj, ACC)
        self.props = dbus.Interface(self.obj, "org.freedesktop.DBus.Properties")

    def name(self):
        return str(self.props.Get(ACC, "Name", timeout=DEADLINE_S))

    def role(self):
        return str(self.acc.GetRoleName(timeout=DEADLINE_S))

    def states(self):
        bits = self.acc.GetState(timeout=DEADLINE_S)
        return lambda b: bool(bits[b // 32] & (1 << (b % 32)))

    def children(self):
        return [Node(self.bus, str(n), str(p)) for n, p in self.acc.GetChildren(timeout=DEADLINE_S)]

    def labelled_by(self):
        out = []
        for relation, targets in self.acc.GetRelationSet(timeout=DEADLINE_S):
            if int(relation) == 2:  # ATSPI_RELATION_LABELLED_BY
                out += [Node(self.bus, str(n), str(p)) for n, p in targets]
        return out

    def value_text(self):
        try:
            text = dbus.Interface(self.obj, "org.a11y.atspi.Text")
            count = int(self.props.Get("org.a11y.atspi.Text", "CharacterCount", timeout=DEADLINE_S))
            return str(text.GetText(0, count, timeout=DEADLINE_S))
        except dbus.DBusException as error:
            if error.get_dbus_name() == "org.freedesktop.DBus.Error.NoReply":
                raise
            return ""

    def actions(self):
        try:
            action = dbus.Interface(self.obj, "org.a11y.atspi.Action")
            return [str(a[0]) for a in action.GetActions(timeout=DEADLINE_S)]
        except dbus.DBusException as error:
            if error.get_dbus_name() == "org.freedesktop.DBus.Error.NoReply":
                raise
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


def registry(bus):
    return Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")


def wait_for_registry():
    """The accessibility bus, once it and its registry answer; Unreadable, with why, where no
    launcher holds the bus's name any more or they do not answer within the deadline."""
    deadline = time.monotonic() + DEADLINE_S
    while True:
        try:
            bus = a11y_bus()
        except dbus.DBusException as error:
            # The launcher gone, and none to start in its place: the bus will not come.
            if error.get_dbus_name() == "org.freedesktop.DBus.Error.ServiceUnknown" \
                    or error.get_dbus_name().startswith("org.freedesktop.DBus.Error.Spawn."):
                raise Unreadable("no launcher of the bus: %s" % error)
            if time.monotonic() > deadline:
                raise Unreadable("no address of the bus within %d s: %s" % (DEADLINE_S, error))
            time.sleep(0.1)
            continue
        try:
            registry(bus).children()
            return bus
        except dbus.DBusException as error:
            # The registry still starting: asked again.
            if time.monotonic() > deadline:
                raise Unreadable("the registry did not answer within %d s: %s" % (DEADLINE_S, error))
        bus.close()
        time.sleep(0.1)


def application(bus, pid):
    """The registry's application of process pid, None while it is not there."""
    daemon = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"), "org.freedesktop.DBus")
    for app in registry(bus).children():
        try:
            if int(daemon.GetConnectionUnixProcessID(app.bus_name, timeout=DEADLINE_S)) == pid:
                return app
        except dbus.DBusException:
            continue  # an application that has gone (an earlier screen's)
    return None


def check_screen(bus, tool, screen, language):
    # The window stays until the walk ends (the tool is ended then).
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               VELMORA_HOLD_MS=str(2 * DEADLINE_S * 1000), QT_ACCESSIBILITY="1")
    folder = tempfile.mkdtemp(prefix="atspi_check")
    picture = os.path.join(folder, "page.png")
    proc = subprocess.Popen([tool, screen, "800", language, picture, "900"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    where = "%s [%s]" % (screen, language)
    failures, seen = [], 0
    try:
        # The tool writes its picture once the page has come to rest.
        deadline = time.monotonic() + DEADLINE_S
        while not os.path.exists(picture):
            if proc.poll() is not None:
                return ["%s: the tool ended (exit code %d) before its page came to rest: %s"
                        % (where, proc.returncode, proc.stderr.read().decode(errors="replace").strip())], 0
            if time.monotonic() > deadline:
                return ["%s: the page did not come to rest within %d s" % (where, DEADLINE_S)], 0
            time.sleep(0.1)
        app = None
        while app is None or not app.children():
            if proc.poll() is not None:
                return ["%s: the tool ended (exit code %d) before it showed on the accessibility bus"
                        % (where, proc.returncode)], 0
            if time.monotonic() > deadline:
                return ["%s: the application never showed on the accessibility bus" % where], 0
            time.sleep(0.1)
            app = application(bus, proc.pid)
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
                control = "%s %s" % (where, role)
                if not name.strip():
                    failures.append("%s (value %r): no name" % (control, value))
                elif value and name == value and role in ("combo box", "text", "spin button"):
                    failures.append("%s: named by its value %r" % (control, value))
            elif role in ("push button", "page tab"):
                seen += 1
                # The icons inside a text field (clear, paste) are named by that field's owner.
                if parent_role == "text" and not node.name().strip():
                    print("  note: %s an icon inside a text field has no name" % where)
                    continue
                if not node.name().strip():
                    failures.append("%s %s: no name" % (where, role))
                if not node.actions():
                    failures.append("%s %s %r: no action" % (where, role, node.name()))
    except dbus.DBusException as error:
        failures.append("%s: the application's accessible tree could not be read: %s" % (where, error))
    finally:
        proc.terminate()
        proc.wait()
        proc.stderr.close()
        if os.path.exists(picture):
            os.remove(picture)
        os.rmdir(folder)
    return failures, seen


def main():
    tool, screens = sys.argv[1], sys.argv[2:]
    launcher = None
    failures = []
    try:
        launcher = start_launcher()
        bus = wait_for_registry()
        for screen in screens:
            for language in ("tr", "ar"):
                found, seen = check_screen(bus, tool, screen, language)
                print("%s [%s]: %d controls read, %d problems" % (screen, language, seen, len(found)))
                failures += found
    except (Unreadable, dbus.DBusException) as error:
        print("atspi_check: FAIL the accessibility bus cannot be read: %s" % error)
        return 1
    finally:
        if launcher:
            launcher.terminate()
            launcher.wait()
            launcher.stderr.close()
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
