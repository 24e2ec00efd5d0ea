/*
 * Process-wide services built on function-local statics: a lock path, a folder override, a beep
 * counter, an end hook and a list of cleanup actions. Each static sits behind an accessor, so it
 * is created on first use and shared by every caller. The test setters overwrite those statics,
 * and the matching query reads them on its next call. ЗавершитьПроцесс either calls the installed
 * hook and returns, or runs the cleanups in the order they were added and then ends the process
 * through std::_Exit, which skips atexit handlers and static destructors.
 */
#include "platform/system.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryFile>
#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {

QString ТекстБуфера()
{
    return QApplication::clipboard()->text();
}

void ПоместитьВБуфер(const QString& текст)
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(текст);
}

namespace {
QString& lockPath()
{
    static QString path;
    return path;
}
QString& folderOverride()
{
    static QString path;
    return path;
}
int& beeps()
{
    static int count = 0;
    return count;
}
std::function<void()>& endHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void УстановитьФайлБлокировки(const QString& путь)
{
    lockPath() = путь;
}

bool ДругаяКопияЗапущена()
{
    // The lock lives in a static, so it stays held for the life of the process; replacing it at
    // the reset below destroys the old QLockFile and releases that lock.
    static std::unique_ptr<QLockFile> lock;
    static QString heldPath;
    QString path = lockPath();
    if (path.isEmpty()) {
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (runtime.isEmpty())
            runtime = QDir::tempPath();
        path = runtime + QStringLiteral("/korvein.lock");
    }
    // Holding the lock on the same path means it is this process's own lock, not another copy. A
    // path changed by a test falls through and takes a new lock.
    if (lock && lock->isLocked() && heldPath == path)
        return false;
    heldPath = path;
    lock = std::make_unique<QLockFile>(path);
    // A stale time of 0 stops a lock from being treated as stale because of its age.
    lock->setStaleLockTime(0);
    // tryLock(0) does not wait. Only LockFailedError counts as another copy; any other error
    // returns false, so the program still starts.
    return !lock->tryLock(0) && lock->error() == QLockFile::LockFailedError;
}

QString ПапкаПрограммы()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void УстановитьПапкуПрограммы(const QString& путь)
{
    folderOverride() = путь;
}

QString ПапкаДанных()
{
    const QString folder = ПапкаПрограммы();
    const QFileInfo info(folder);
    // The probe actually creates a file to prove the folder can be written. The file is removed
    // when the probe goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/korvein-probe-XXXXXX"));
    if (info.isDir() && probe.open())
        return folder;
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Creates the folder so the caller can write into it; the result of mkpath is not checked.
    QDir().mkpath(data);
    return data;
}

void Гудок()
{
    // The count rises even where the platform makes no sound, so tests can still see the beep.
    ++beeps();
    QApplication::beep();
}

int ЧислоГудков()
{
    return beeps();
}

void УстановитьЗавершение(std::function<void()> вместо)
{
    endHook() = std::move(вместо);
}

namespace {
std::vector<std::function<void()>>& cleanups()
{
    static std::vector<std::function<void()>> actions;
    return actions;
}
} // namespace

void ПередЗавершением(std::function<void()> действие)
{
    cleanups().push_back(std::move(действие));
}

void ЗавершитьПроцесс()
{
    // With a hook installed the cleanups are not run and the process goes on, which is why callers
    // return right after this call.
    if (endHook()) {
        endHook()();
        return;
    }
    for (auto& action : cleanups())
        action();
    std::_Exit(0);
}

QPixmap Картинка(const QString& путь, QSize размер)
{
    // A raster picture is stretched to exactly the requested size, ignoring its aspect ratio.
    if (!путь.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return QPixmap(путь).scaled(размер, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QSvgRenderer renderer(путь);
    QPixmap pixmap(размер);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QPixmap Картинка(const QString& путь)
{
    if (!путь.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return QPixmap(путь);
    QSvgRenderer renderer(путь);
    // The SVG's own size is used, so the file is parsed twice: once here and once in the sized
    // overload.
    return Картинка(путь, renderer.defaultSize());
}

} // namespace platform
