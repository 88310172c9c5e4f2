#!/usr/bin/python3
# A screenshot backend of the desktop portal that asks the user first, as the
# GNOME and KDE backends do: version 2 of org.freedesktop.impl.portal.Screenshot
# (so the portal shows an access dialog before a non-interactive screenshot and
# keeps the answer in its permission store) and org.freedesktop.impl.portal.Access
# for that dialog. Its frames are taken with grim and saved under ~/Pictures,
# as those desktops save theirs.
#
# The dialog's answer comes from the JSON file CORVANE_PORTAL_CONTROL, read at
# every dialog: {"access": "allow" | "deny" | "never", "delayMs": milliseconds};
# "never" leaves the dialog up until the portal closes it or the file names
# another answer, as a user who walked away does. What happens is appended to CORVANE_PORTAL_LOG, one line each:
# "asked" when a dialog opens, "access <allow|deny|closed>", "frame <path>".
import json
import os
import subprocess

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.impl.portal.desktop.corvanetest'
PATH = '/org/freedesktop/portal/desktop'
SCREENSHOT = 'org.freedesktop.impl.portal.Screenshot'
ACCESS = 'org.freedesktop.impl.portal.Access'
REQUEST = 'org.freedesktop.impl.portal.Request'
PROPERTIES = 'org.freedesktop.DBus.Properties'


def log(line):
    with open(os.environ['CORVANE_PORTAL_LOG'], 'a') as out:
        out.write(line + '\n')


def control():
    try:
        with open(os.environ['CORVANE_PORTAL_CONTROL']) as source:
            return json.load(source)
    except (OSError, ValueError):
        return {}


class Request(dbus.service.Object):
    """The handle the portal may close while the dialog is up."""

    def __init__(self, bus, handle, on_close):
        super().__init__(bus, handle)
        self.on_close = on_close

    @dbus.service.method(REQUEST, in_signature='', out_signature='')
    def Close(self):
        self.on_close()


class Backend(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.frames = 0

    @dbus.service.method(PROPERTIES, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(PROPERTIES, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        if interface == SCREENSHOT:
            return {'version': dbus.UInt32(2)}
        return dbus.Dictionary({}, signature='sv')

    @dbus.service.method(ACCESS, in_signature='osssssa{sv}', out_signature='ua{sv}',
                         async_callbacks=('reply', 'error'))
    def AccessDialog(self, handle, app_id, parent, title, subtitle, body, options, reply, error):
        wanted = control()
        answered = []
        request = None

        def answer(outcome):
            if answered:
                return False
            answered.append(outcome)
            log('access ' + outcome)
            if request is not None:
                request.remove_from_connection()
            reply(dbus.UInt32(0 if outcome == 'allow' else 2), dbus.Dictionary({}, signature='sv'))
            return False

        request = Request(self.bus, handle, lambda: answer('closed'))
        log('asked')
        if wanted.get('access') != 'never':
            GLib.timeout_add(int(wanted.get('delayMs', 0)), answer, wanted.get('access', 'allow'))
            return

        def user_returns():
            # Until the control file says otherwise (a test ends the wait).
            access = control().get('access', 'never')
            if access == 'never':
                return not answered
            answer(access)
            return False

        GLib.timeout_add(100, user_returns)

    @dbus.service.method(SCREENSHOT, in_signature='ossa{sv}', out_signature='ua{sv}')
    def Screenshot(self, handle, app_id, parent, options):
        folder = os.path.join(os.environ['HOME'], 'Pictures')
        os.makedirs(folder, exist_ok=True)
        self.frames += 1
        path = os.path.join(folder, 'Screenshot-%d.png' % self.frames)
        if subprocess.run(['grim', path]).returncode != 0:
            return dbus.UInt32(2), dbus.Dictionary({}, signature='sv')
        log('frame ' + path)
        return dbus.UInt32(0), dbus.Dictionary({'uri': 'file://' + path}, signature='sv')

    @dbus.service.method(SCREENSHOT, in_signature='ossa{sv}', out_signature='ua{sv}')
    def PickColor(self, handle, app_id, parent, options):
        return dbus.UInt32(2), dbus.Dictionary({}, signature='sv')


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    backend = Backend(bus)
    name = dbus.service.BusName(BUS_NAME, bus)
    GLib.MainLoop().run()
    del backend, name


if __name__ == '__main__':
    main()
