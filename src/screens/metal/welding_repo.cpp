#include "screens/metal/welding_repo.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMap>
#include <QTimer>

namespace welding {

namespace {

QMap<QString, std::shared_ptr<const WeldingDb>> &cache()
{
    static QMap<QString, std::shared_ptr<const WeldingDb>> databases;
    return databases;
}

const QString kTurkishAsset = u"assets/welding/welding_db_tr.json"_qs;

} // namespace

WeldingRepo::AssetReader &WeldingRepo::reader()
{
    static AssetReader current = &WeldingRepo::readResource;
    return current;
}

std::optional<QByteArray> WeldingRepo::readResource(const QString &path, QString *error)
{
    QFile file(u":/"_qs + path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = u"Unable to load asset: \""_qs + path + u"\"."_qs;
        return std::nullopt;
    }
    return file.readAll();
}

QString WeldingRepo::normalizeLang(const QString &language)
{
    const QString l = language.toLower().trimmed();
    static const std::pair<const char16_t *, const char16_t *> prefixes[] = {
        {u"en", u"en"}, {u"es", u"es"}, {u"fr", u"fr"}, {u"de", u"de"}, {u"it", u"it"},
        {u"uk", u"uk"}, {u"ua", u"uk"}, {u"az", u"az"}, {u"hi", u"hi"}, {u"ar", u"ar"},
        {u"ru", u"ru"}, {u"zh", u"zh"}, {u"ch", u"zh"},
    };
    for (const auto &[prefix, code] : prefixes)
        if (l.startsWith(QStringView(prefix)))
            return QString::fromUtf16(code);
    return u"tr"_qs;
}

QString WeldingRepo::assetForLang(const QString &code)
{
    static const QStringList codes{u"en"_qs, u"es"_qs, u"fr"_qs, u"de"_qs, u"it"_qs, u"uk"_qs,
                                   u"hi"_qs, u"az"_qs, u"ar"_qs, u"ru"_qs, u"zh"_qs};
    if (codes.contains(code))
        return u"assets/welding/welding_db_"_qs + code + u".json"_qs;
    return kTurkishAsset;
}

void WeldingRepo::clearCache()
{
    cache().clear();
}

void WeldingRepo::load(const QString &language, Done done)
{
    const QString code = normalizeLang(language);
    QTimer::singleShot(0, [code, done = std::move(done)] { done(loadNow(code)); });
}

WeldingRepo::LoadResult WeldingRepo::loadNow(const QString &code)
{
    if (const auto it = cache().constFind(code); it != cache().constEnd())
        return {it.value(), {}, {}};

    QString error;
    const QString path = assetForLang(code);
    std::optional<QByteArray> bytes = reader()(path, &error);
    QString trace = u"WeldingRepo.load(\""_qs + code + u"\"): read "_qs + path;
    if (!bytes) {
        if (code == u"tr")
            return {nullptr, error, trace};
        qDebug().noquote() << u"WeldingRepo: "_qs + code + u" asset missing, fallback to TR. ("_qs + error + u")"_qs;
        error.clear();
        bytes = reader()(kTurkishAsset, &error);
        trace += u"\n  fallback: read "_qs + kTurkishAsset;
        if (!bytes)
            return {nullptr, error, trace};
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {nullptr,
                u"FormatException: "_qs + parseError.errorString() + u" (at offset "_qs
                    + QString::number(parseError.offset) + u")"_qs,
                trace + u"\n  parse JSON"_qs};
    if (!document.isObject())
        return {nullptr, u"Welding DB root must be a JSON object."_qs, trace + u"\n  check root"_qs};

    auto db = std::make_shared<const WeldingDb>(WeldingDb::fromJson(document.object()));
    cache().insert(code, db);
    return {db, {}, {}};
}

ScopedAssetReader::ScopedAssetReader(WeldingRepo::AssetReader reader)
    : m_previous(WeldingRepo::reader())
{
    WeldingRepo::reader() = std::move(reader);
    WeldingRepo::clearCache();
}

ScopedAssetReader::~ScopedAssetReader()
{
    WeldingRepo::reader() = std::move(m_previous);
    WeldingRepo::clearCache();
}

} // namespace welding
