#pragma once

#include "screens/metal/data/material_models.h"

#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace metal {

// The materials of one data file, in file order.
class MaterialDb
{
public:
    // Reads the root object's "materials" (else "items", else "data") array; never fails.
    static MaterialDb fromJson(const core::json::Value &root);
    // The database with no materials.
    static const MaterialDb &empty();
    // {"materials": [...]}.
    core::json::Value toJson() const;

    const QList<MaterialItem> &materials() const { return m_materials; }

private:
    QList<MaterialItem> m_materials;
};

// The material database of one screen in the current language: picks the language's data file,
// falls back to the Turkish file and then to the empty database, and answers searches.
class MaterialRepo
{
public:
    // How one load ended.
    struct LoadEnd
    {
        // False when a later load started before this one finished: then nothing changed.
        bool newest = true;
        // An unexpected failure while building the database; none normally.
        std::exception_ptr failure;
    };
    using Done = std::function<void(const LoadEnd &)>;

    // The data file of a language code ("assets/materials/materials_en.json"; Turkish for
    // any code without a file of its own).
    static QString assetFor(const QString &languageCode);

    // Reads the language's file and, unless a later load has started meanwhile, replaces the
    // database and its index together; then calls done, on the UI thread, while context lives.
    void load(const QString &languageCode, QObject *context, Done done);

    // None until the first load has completed.
    const std::optional<MaterialDb> &db() const { return m_db; }
    // The loaded materials; empty before the first load.
    const QList<MaterialItem> &allMaterials() const;

    // Materials that match the query, best first: exact and partial hits in the name, the
    // aliases and the designations score, the search text adds a little; equal scores go by
    // name. An empty query keeps every material (of the family, when one is given), by name.
    QList<MaterialItem> search(const QString &query, std::optional<MetalFamily> family = std::nullopt,
                               int limit = 80) const;

    // One material of a search with its score.
    struct Scored
    {
        MaterialItem item;
        int score = 0;
    };
    // search() with the score of each material.
    QList<Scored> searchScored(const QString &query, std::optional<MetalFamily> family = std::nullopt,
                               int limit = 80) const;

private:
    struct Indexed
    {
        MaterialItem item;
        QString blob;
    };
    void readFallback(quint64 ticket, QObject *context, Done done);
    void finish(quint64 ticket, const MaterialDb &db, Done done);
    void rebuildIndex();

    std::optional<MaterialDb> m_db;
    QList<Indexed> m_index;
    quint64 m_ticket = 0;
};

} // namespace metal
