/*
 * Declares the fuse page, which holds one optional design plus the texts derived from it. `calc`
 * replaces that state, `reset` empties it, and `refreshResults` turns it into rows, warnings and a
 * note.
 */
#pragma once

#include "screens/green_energy/pv_string_fuse.h"
#include "ui/frame/tool_screen.h"

#include <QList>

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class NumberField;
class WrapButton;
} // namespace ui

namespace pv {
class InfoCard;
class ResRow;
} // namespace pv

// String protection fuses: back-feed, whether strings need fuses, and standard ratings.
class PvProtectionScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvProtectionScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The 27 standard ratings, 1 to 200 A.
    static const QList<double> &standardFuses();

    // Empty until a calculation succeeds and again after a reset; a failed calculation leaves the
    // previous design in place.
    const std::optional<pv_fuse::FuseDesign> &result() const { return m_result; }
    // The values as displayed, in row order, including dashes when there is no design.
    QStringList rowValues() const;

private:
    void calc();
    void reset();
    void refreshResults();

    ui::AppBar *m_appBar = nullptr;
    pv::InfoCard *m_info = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::NumberField *m_iscCtrl = nullptr;
    ui::NumberField *m_npCtrl = nullptr;
    ui::NumberField *m_maxFuseCtrl = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    // Six rows that `refreshResults` addresses by index, so their order must not change on its
    // own.
    QList<pv::ResRow *> m_rows;
    QLabel *m_stringWarning = nullptr;
    QLabel *m_mainWarning = nullptr;
    QLabel *m_note = nullptr;
    std::optional<pv_fuse::FuseDesign> m_result;
    // Empty unless the string fuse was limited; the page then shows its general footer instead.
    QString m_noteText;
    QString m_stringWarningText;
    QString m_mainWarningText;
};
