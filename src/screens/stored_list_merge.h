#pragma once

// How each stored list joins the changes of two runs of the program that share the user's
// settings: what one run added, removed or moved first is applied to what the other stored.

#include <QString>
#include <QVariant>

#include <optional>

namespace stored_lists {

// The part finder's history: the searches of both, newest first, one entry per part number.
std::optional<QVariant> joinHistories(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                      const std::optional<QVariant> &mine);
// The flange records: the records either added, without those either deleted.
std::optional<QVariant> joinFlangeRecords(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                          const std::optional<QVariant> &mine);
// The hazardous-area substances: by id, each run's added, edited or deleted substances.
std::optional<QVariant> joinSubstances(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                       const std::optional<QVariant> &mine);
// The welding favourites: a set of ids, sorted.
std::optional<QVariant> joinFavourites(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                       const std::optional<QVariant> &mine);
// The welding recents: newest first, each id once, within their bound.
std::optional<QVariant> joinRecents(const std::optional<QVariant> &base, const std::optional<QVariant> &theirs,
                                    const std::optional<QVariant> &mine);

// Gives the application's store each list's join.
void installJoins();

} // namespace stored_lists
