#include "app/font_notices.h"

#include "pdf/font.h"
#include "ui/theme/theme.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QStringList>

namespace font_notices {
namespace {

QtMessageHandler &handlerBefore()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void dropPassedOverFaces(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isPassedOverFace(message))
        return;
    if (QtMessageHandler before = handlerBefore())
        before(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace

bool isPassedOverFace(QStringView message)
{
    // The form Qt 6 writes: two spaces, the family as asked for (in any case), the script's number.
    static const QRegularExpression notice(uR"re(^\s*OpenType support missing for "([^"]*)", script (\d+)\s*$)re"_qs);
    const QRegularExpressionMatch match = notice.match(message);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const int number = match.capturedView(2).toInt(&ok);
    if (!ok || number <= QChar::Script_Common || number >= QChar::ScriptCount)
        return false;
    const QString own = theme::scriptFamily(QChar::Script(number));
    const QStringList chain = theme::fallbackFamilies();
    if (own.isEmpty() || !chain.contains(own, Qt::CaseInsensitive))
        return false;
    // The faces asked before the script's own: those a chain starts with (a document's own faces
    // too, its symbol faces among them), then the fallbacks before it, which a document's chain
    // ends with as well.
    QStringList before{theme::robotoFamily(), theme::openSansFamily(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()};
    for (const QString &face : pdf::documentFamilies())
        if (face.compare(own, Qt::CaseInsensitive) != 0)
            before << face;
    for (const QString &face : chain) {
        if (face.compare(own, Qt::CaseInsensitive) == 0)
            break;
        before << face;
    }
    const QStringView family = match.capturedView(1);
    for (const QString &face : std::as_const(before))
        if (family.compare(face, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void filterPassedOverFaces()
{
    handlerBefore() = qInstallMessageHandler(dropPassedOverFaces);
}

} // namespace font_notices
