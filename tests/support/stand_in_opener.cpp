#include "support/stand_in_opener.h"

#include <QFile>

namespace testing_ui {
namespace {

const char kOpener[] = R"(#!/bin/sh
here=${0%/*}
echo $$ > "$here/opener.pid.part" && /bin/mv "$here/opener.pid.part" "$here/opener.pid"
read way < "$here/way"
for name in x-www-browser firefox chromium www-browser lynx w3m; do
    echo "$0: 882: $name: not found" >&2
done
echo "opener says: looking for a browser"
case $way in
    none) echo "xdg-open: no method available for opening '$1'" >&2; exit 3 ;;
    taken) exit 0 ;;
    failed) exit 4 ;;
    killed) kill -KILL $$ ;;
    foreground) "$here/browser" "$1" && exit 0; exit 3 ;;
    lives-on) "$here/browser" "$1" & exit 0 ;;
esac
exit 1
)";

const char kBrowser[] = R"(#!/bin/sh
here=${0%/*}
printf '%s' "$1" > "$here/browser.link"
echo $$ > "$here/browser.pid.part" && /bin/mv "$here/browser.pid.part" "$here/browser.pid"
echo "browser says: opened $1"
echo "browser says: a notice" >&2
n=0
while [ ! -e "$here/close" ] && [ $n -lt 1200 ]; do /bin/sleep 0.05; n=$((n + 1)); done
status=0
[ -e "$here/close" ] && read status < "$here/close"
exit $status
)";

bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of /proc/<pid>/stat after the program's name (state first), empty for none.
QList<QByteArray> statFields(qint64 pid)
{
    const QByteArray stat = readFile(u"/proc/%1/stat"_qs.arg(pid));
    const qsizetype name = stat.lastIndexOf(')');
    return name < 0 ? QList<QByteArray>() : stat.mid(name + 2).trimmed().split(' ');
}

} // namespace

StandInOpener::StandInOpener()
    : m_folder(m_dir.path())
    , m_path("PATH", QFile::encodeName(m_dir.path()))
{
    m_valid = m_dir.isValid() && writeFile(m_dir.filePath(u"xdg-open"_qs), kOpener, true)
              && writeFile(m_dir.filePath(u"browser"_qs), kBrowser, true);
    setWay(Way::NoBrowser);
}

void StandInOpener::setWay(Way way)
{
    m_valid = setWayIn(m_folder, way) && m_valid;
}

bool StandInOpener::setWayIn(const QString &folder, Way way)
{
    const char *names[] = {"none", "taken", "failed", "killed", "foreground", "lives-on"};
    return writeFile(folder + u"/way"_qs, QByteArray(names[int(way)]) + '\n');
}

qint64 StandInOpener::openerPid() const
{
    return readFile(m_dir.filePath(u"opener.pid"_qs)).trimmed().toLongLong();
}

qint64 StandInOpener::browserPid() const
{
    return readFile(m_dir.filePath(u"browser.pid"_qs)).trimmed().toLongLong();
}

QString StandInOpener::browserLink() const
{
    return QString::fromUtf8(readFile(m_dir.filePath(u"browser.link"_qs)));
}

void StandInOpener::closeBrowser(int status)
{
    writeFile(m_dir.filePath(u"close"_qs), QByteArray::number(status) + '\n');
}

bool StandInOpener::openerEnded() const
{
    const qint64 pid = openerPid();
    return pid > 0 && !QFile::exists(u"/proc/%1"_qs.arg(pid));
}

void StandInOpener::reset()
{
    for (const char16_t *name : {u"opener.pid", u"browser.pid", u"browser.link", u"close"})
        QFile::remove(m_dir.filePath(QString::fromUtf16(name)));
}

bool StandInOpener::isRunning(qint64 pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return pid > 0 && !fields.isEmpty() && fields[0] != "Z" && fields[0] != "X";
}

qint64 StandInOpener::sessionOf(qint64 pid)
{
    // State, parent, process group, session.
    const QList<QByteArray> fields = statFields(pid);
    return fields.size() > 3 ? fields[3].toLongLong() : 0;
}

} // namespace testing_ui
