#pragma once

#include "screens/metal/welding_models.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace welding {

// The way into the welding database: one data file per language, read once per run and kept.
class WeldingRepo
{
public:
    struct LoadResult
    {
        std::shared_ptr<const WeldingDb> db; // null when the load failed
        QString error;                       // the failure's text
        QString trace;                       // the steps that led to the failure
    };
    using Done = std::function<void(const LoadResult &)>;

    // Reads an asset by its path ("assets/welding/welding_db_en.json"); nullopt and the error's
    // text when it cannot be read.
    using AssetReader = std::function<std::optional<QByteArray>(const QString &path, QString *error)>;

    WeldingRepo() = delete;

    // Starts the load of the language's database; done runs later on the event loop, also when
    // the database is cached. The asset reader installed now is the one the load uses.
    static void load(const QString &language, Done done);

    static QString normalizeLang(const QString &language);
    static QString assetForLang(const QString &code);

    // The databases read so far are forgotten (tests).
    static void clearCache();
    // The compiled-in resources.
    static std::optional<QByteArray> readResource(const QString &path, QString *error);

private:
    friend class ScopedAssetReader;
    // Reads and parses the language's database with `read`, on any thread.
    static LoadResult loadNow(const QString &code, const AssetReader &read);
    static AssetReader &reader();
};

// Installs an asset reader (a test double) for the scope's lifetime, the loads that copied it
// included, and empties the cache at both ends.
class ScopedAssetReader
{
public:
    explicit ScopedAssetReader(WeldingRepo::AssetReader reader);
    ~ScopedAssetReader();
    ScopedAssetReader(const ScopedAssetReader &) = delete;
    ScopedAssetReader &operator=(const ScopedAssetReader &) = delete;

private:
    WeldingRepo::AssetReader m_previous;
};

} // namespace welding
