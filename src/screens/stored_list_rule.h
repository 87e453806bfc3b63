#pragma once

// The one rule by which the lists kept in the user's settings (the part finder's history, the
// flange records) read their stored text:
// - The text is a JSON array as core::json reads it (RFC 8259): a text holds no raw control
//   character, a number is written as JSON writes one, nothing stands before the array or after
//   it but white space, and no value is nested deeper than core::json::kMaxDepth. A text of
//   white space alone is an empty list.
// - An element the list takes as one of its entries is read as one. Every other element is no
//   damage: the list keeps it as its compact text and writes it back after the entries.
// - Only a text that is not such an array is damaged: the list keeps the entries read before the
//   damage, keeps the stored value aside before it writes over it, and its page says so.

#include "core/ordered_json.h"

#include <QString>
#include <QStringView>

namespace stored_lists {

// Whether the text is white space alone (JSON's): an empty list, not a damaged one.
bool isBlank(QStringView text);

// The compact text an element that is no entry is kept and written back as.
QString keptElement(const core::json::Value &element);
// The same from the element's text as stored (a JSON value by the rule above).
QString keptElement(QStringView element);

} // namespace stored_lists
