#pragma once

// The walk of the registry's result-rules test over one screen: every number field (and every
// text field that holds a number) of every tab and of every option of every drop-down is given
// the values a careless or curious technician types, each computed as the page's calculate
// action computes it, and what the page then shows (and what its copy action copies) is read
// with the rules of support/result_rules.h.
//
// The values: the edges of a quantity (0, -0, -1, 1e-12, 1e300, below absolute zero, past
// 100 ...), the values that are not finite ("Infinity", "-Infinity", "NaN", "1e400", "-1e400"),
// each rule's own bound and the value just inside it (the rule a field last checked, see
// ui::NumberField::lastRule), and two huge values in two fields at once (an overflow). A page
// shows no value that is not finite, no verdict beside a refusal, and a value that is not finite
// is answered as the page answers unreadable text.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testing_ui {

struct WalkedWindow;

// What a screen shows by design that the rules would otherwise call a fault.
struct ResultWalkRules
{
    // Signed results from a signed input: the walk does not judge their units.
    bool signedResults = false;
    // Short-circuit currents, flows taken with a sign: only their sign goes unjudged.
    bool signedCurrents = false;
    bool signedFlows = false;
    // Converts a signed value in its linear categories: only the absolute temperatures' floors.
    bool convertsSigned = false;
    // Each verdict reads its own values and a refusal withholds only those that read it: no
    // verdict is judged beside a refused field, still beside a value that is not finite.
    bool verdictsByValue = false;
    // The lines where an infinity is the answer the tool gives.
    QList<QRegularExpression> infinityByDesign;
};

enum class WalkSample {
    // Every value in every field.
    Whole,
    // A page that writes decimal commas: each field gets a few values written with a comma, by
    // a rotation over the fields so that every value is tried somewhere, and one that is not
    // finite.
    Rotated,
};

// The faults the walk finds on the screen, each said in a line ("Tab / Field = value: what").
QStringList walkResultRules(WalkedWindow &window, const QString &screen, const ResultWalkRules &rules,
                            WalkSample sample);

} // namespace testing_ui
