#pragma once

// The analyzer calibration: thirteen modules for liquid analyzers, gas and ambient analyzers
// and two auxiliary calculations; each reads its fields and composes one result text.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace analyzer {

// A catalogue text anal_msg_<n>.
using Texts = std::function<QString(int n)>;

struct Module
{
    QString key;
    int title; // anal_msg_<title>
};

struct Group
{
    QString key;
    int title;
    std::vector<Module> modules;
};

// Groups and modules in their order.
const std::vector<Group> &groups();
// The modules of a group; an unknown group reads as "liquid".
const std::vector<Module> &modulesOf(const QString &group);

struct FieldDef
{
    QString key;
    int label; // anal_msg_<label>
    QString unit; // empty: none
};

// The fields of a module in display order; none for an unknown module.
std::vector<FieldDef> fieldsOf(const QString &module);
// The two fields that may stay blank.
bool mayStayBlank(const QString &fieldKey);
// The start value a module puts into an empty field of this key, if any.
std::optional<QString> startValue(const QString &module, const QString &fieldKey);

// The text of a field; nothing when the sheet has no field of this key.
using Inputs = std::function<std::optional<QString>(const QString &fieldKey)>;

// The result text of a module. A text that is not a finite number reads as not a number (the
// form refuses it first); a result finite inputs cannot give finitely (an overflow, a division
// by zero) reads `tooLarge`, never "NaN" or "Infinity".
QString calculate(const QString &module, const Inputs &inputs, const Texts &text, const QString &tooLarge);

} // namespace analyzer
