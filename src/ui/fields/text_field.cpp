#include "ui/fields/text_field.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "ui/fields/field_length.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/frame/modal_layer.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/theme/theme.h"
#include "ui/frame/tool_screen.h"
#include "ui/text/wrap_label.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Of actions that stand equally near to field in the page's tree (in one column), the one that
// follows the field on the page: the first below its top, else the last above it.
QAbstractButton *followingAction(const QWidget *field, const QList<QAbstractButton *> &actions, const QWidget *screen)
{
    const int top = field->mapTo(screen, QPoint(0, 0)).y();
    QAbstractButton *below = nullptr;
    QAbstractButton *above = nullptr;
    int belowY = 0;
    int aboveY = 0;
    for (QAbstractButton *action : actions) {
        const int y = action->mapTo(screen, QPoint(0, 0)).y();
        if (y >= top && (!below || y < belowY)) {
            below = action;
            belowY = y;
        } else if (y < top && (!above || y > aboveY)) {
            above = action;
            aboveY = y;
        }
    }
    return below ? below : above;
}

} // namespace

QAbstractButton *calculateActionFor(QWidget *field)
{
    const ToolScreen *screen = nullptr;
    QList<const QWidget *> ancestors;
    for (const QWidget *w = field; w && !screen; w = w->parentWidget()) {
        if (qobject_cast<const ModalLayer *>(w))
            return nullptr;
        ancestors << w;
        screen = qobject_cast<const ToolScreen *>(w);
    }
    if (!screen)
        return nullptr;
    QList<QAbstractButton *> nearest;
    qsizetype bestDepth = ancestors.size();
    for (QAbstractButton *action : screen->calculateActions()) {
        if (!action->isEnabled() || !action->isVisibleTo(screen))
            continue;
        // Where the action's branch meets the field's: the lower, the nearer.
        const QWidget *w = action;
        while (w && !ancestors.contains(w))
            w = w->parentWidget();
        const qsizetype depth = ancestors.indexOf(w);
        if (depth < 0 || depth > bestDepth)
            continue;
        if (depth < bestDepth)
            nearest.clear();
        nearest << action;
        bestDepth = depth;
    }
    if (nearest.size() < 2)
        return nearest.value(0);
    return followingAction(field, nearest, screen);
}

namespace {

// Cuts a text longer than the field takes (from the end of what came in last, before the
// cursor) and says so; every other character typed or pasted is kept as it came, so that a field
// never turns one number into another ("-3" into "3", "1e1" into "11"): the tool reads the text.
class LengthValidator : public QValidator
{
public:
    LengthValidator(int limit, QWidget *field)
        : QValidator(field)
        , m_limit(limit)
        , m_field(field)
    {
    }

    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }

    State validate(QString &input, int &pos) const override
    {
        if (input.size() > m_limit) {
            const int excess = int(input.size()) - m_limit;
            int from = std::max(0, pos - excess);
            input.remove(from, excess);
            // No half of a surrogate pair is left at the cut.
            if (from > 0 && input.at(from - 1).isHighSurrogate())
                input.remove(--from, 1);
            if (from < input.size() && input.at(from).isLowSurrogate())
                input.remove(from, 1);
            pos = from;
            if (m_field) {
                const QPointer<QWidget> field = m_field;
                const int limit = m_limit;
                QMetaObject::invokeMethod(
                    m_field, [field, limit] { if (field) showTextCut(field, limit); }, Qt::QueuedConnection);
            }
        }
        return Acceptable;
    }

private:
    int m_limit;
    QWidget *m_field;
};

LengthValidator *validatorOf(const TextField *field)
{
    return const_cast<LengthValidator *>(dynamic_cast<const LengthValidator *>(field->edit()->validator()));
}

} // namespace

void showTextCut(QWidget *where, int length)
{
    const QString text = AppLocalizations::of().common_text_cut(length);
    if (SnackBar *bar = SnackBar::current(); bar && bar->text() == text)
        return;
    SnackBar::show(where, text);
}

void setMaxLength(TextField *field, int length)
{
    if (LengthValidator *validator = validatorOf(field)) {
        validator->setLimit(std::max(1, length));
        // A text already longer is cut now.
        if (field->text().size() > validator->limit())
            field->setText(field->text());
    }
}

int maxLength(const TextField *field)
{
    const LengthValidator *validator = validatorOf(field);
    return validator ? validator->limit() : field->edit()->maxLength();
}

TextField::TextField(QWidget *parent)
    : TextField(QString(), parent)
{
}

TextField::TextField(const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
{
    setObjectName(u"textField"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_label = fieldLabel(this, m_edit);
    alignToPageSide(m_label);
    m_edit->setObjectName(u"fieldEdit"_qs);
    alignToPage();
    m_edit->installEventFilter(this);
    m_edit->setValidator(new LengthValidator(kTextLength, this));
    m_support = fieldSupportLabel(this);

    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addWidget(m_support);

    connect(m_edit, &QLineEdit::textChanged, this, &TextField::textChanged);
    connect(m_edit, &QLineEdit::textEdited, this, &TextField::textEdited);
    connect(m_edit, &QLineEdit::editingFinished, this, &TextField::editingFinished);
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        // A page that gives Enter a meaning of its own keeps it; elsewhere Enter computes as
        // the page's Calculate button does.
        if (isSignalConnected(QMetaMethod::fromSignal(&TextField::returnPressed)))
            emit returnPressed();
        else if (QAbstractButton *action = calculateActionFor(m_edit))
            action->click();
    });
    setLabel(label);
}

// A typed text stands at the page's side whatever direction its letters read in ("kmol/h" at
// the right of a right-to-left page, as the numbers beside it).
void TextField::alignToPage()
{
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    m_edit->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void TextField::setLabel(const QString &label)
{
    m_labelText = label;
    setFieldLabel(m_label, m_edit, label);
}

void TextField::setHint(const QString &hint)
{
    m_hint = hint;
    m_hintAdvance = -1;
    m_hintWrapLines = 0;
    placeHint();
}

void TextField::placeHint()
{
    // Measured once the edit has its style's font and padding.
    const bool below = !m_hint.isEmpty() && m_edit->testAttribute(Qt::WA_WState_Polished) && m_edit->width() < hintWidth();
    // The edit draws its hint as a paragraph of the hint's own first letter: the marks make it
    // read as the page shows a label.
    m_edit->setPlaceholderText(below ? QString() : theme::paragraphText(layoutDirection(), m_hint));
    if (m_hintBelow)
        m_hintBelow->setText(m_hint);
    if (below == m_hintIsBelow)
        return;
    m_hintIsBelow = below;
    // Shown or hidden once the layout pass that resized the edit is over: a layout that changes
    // in the middle of its own pass keeps the sizes it had.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_hintIsBelow && !m_hintBelow) {
                m_hintBelow = fieldSupportLabel(this);
                m_hintBelow->setObjectName(u"fieldHint"_qs);
                m_hintBelow->setText(m_hint);
                auto *box = static_cast<QVBoxLayout *>(layout());
                box->insertWidget(box->indexOf(m_support), m_hintBelow);
            }
            if (m_hintBelow && m_hintBelow->isHidden() == m_hintIsBelow)
                setShown(m_hintBelow, m_hintIsBelow);
        },
        Qt::QueuedConnection);
}

void TextField::setHelperText(const QString &text)
{
    m_helper = text;
    updateSupport();
}

void TextField::setErrorText(const QString &text)
{
    const bool had = hasError();
    m_error = text;
    errorChanged(had);
}

void TextField::setRuleErrorText(const QString &text)
{
    const bool had = hasError();
    m_ruleError = text;
    errorChanged(had);
}

void TextField::errorChanged(bool had)
{
    updateSupport();
    if (had != hasError()) {
        setStyleProperty(m_edit, "error", hasError());
        setStyleProperty(m_label, "error", hasError());
        setStyleProperty(m_support, "error", hasError());
    }
}

void TextField::updateSupport()
{
    const QString shown = hasError() ? errorText() : m_helper;
    m_support->setText(shown);
    setShown(m_support, !shown.isEmpty());
}

void TextField::setSuffix(const QString &suffix)
{
    if (!m_suffix) {
        if (suffix.isEmpty())
            return;
        m_suffix = new QLabel(m_edit);
        m_suffix->setObjectName(u"fieldAffix"_qs);
        m_suffix->setTextFormat(Qt::PlainText);
        m_suffix->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_suffix->setText(suffix);
    setShown(m_suffix, !suffix.isEmpty());
    if (m_suffixBelow)
        m_suffixBelow->setText(suffix);
    placeSuffixIfPolished();
}

QString TextField::suffix() const
{
    return m_suffix ? m_suffix->text() : QString();
}

namespace {

constexpr int kNarrowestEdit = 72;
// The value a number field shows whole however narrow its row.
constexpr char16_t kWidestValue[] = u"-1234.567";
// The gap between the unit inside the field and the field's text.
constexpr int kAffixGap = 6;
// Where the unit and the icon end, from the field's trailing border.
constexpr int kAffixInset = 12;
// A button inside the field: a touch target, a few pixels from the trailing border.
constexpr int kButtonSize = 40;
constexpr int kButtonInset = 4;

// The width the edit takes around its text: border, padding and its own margins.
int editChrome(const QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = QRect(0, 0, 400, 48);
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    // The edit keeps two pixels on each side of its text.
    return opt.rect.width() - edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() + 4;
}

// The room the edit's own icons (actions added to it) take from its text: each its width and
// the style's margin.
int actionIconRoom(const QLineEdit *edit)
{
    int room = 0;
    const int margin = edit->style()->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, edit);
    for (const QToolButton *icon : edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (!icon->isHidden() && icon->inherits("QLineEditIconButton"))
            room += icon->width() + margin;
    return room;
}

} // namespace

// The widest value's advance in the edit's font, measured again only in another font.
qreal TextField::valueAdvance() const
{
    if (m_valueAdvance < 0 || m_edit->font() != m_valueFont) {
        m_valueFont = m_edit->font();
        m_valueAdvance = QFontMetricsF(m_valueFont).horizontalAdvance(QString::fromUtf16(kWidestValue));
    }
    return m_valueAdvance;
}

// A number field's edit: its widest value without a unit inside, and its chrome.
int TextField::valueWidth() const
{
    if (!qobject_cast<const NumberField *>(this))
        return 0;
    return int(std::ceil(valueAdvance())) + editChrome(m_edit);
}

int TextField::iconRoom() const
{
    return m_icon && !m_icon->isHidden() && valueWidth() > 0 ? m_icon->sizeHint().width() + kAffixGap : 0;
}

void TextField::setUnderlined(bool underlined)
{
    setStyleProperty(m_edit, "underlined", underlined);
    placeSuffixIfPolished();
}

void TextField::setWidthInCharacters(int characters)
{
    m_characters = qMax(0, characters);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(m_characters > 0 ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    setSizePolicy(policy);
    updateGeometry();
}

QSize TextField::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    if (m_characters > 0) {
        m_edit->ensurePolished();
        const int text = int(std::ceil(m_characters * QFontMetricsF(m_edit->font()).averageCharWidth()));
        hint.setWidth(qMax(qMax(kNarrowestEdit, m_edit->minimumWidth()), text + editChrome(m_edit)));
    }
    return hint;
}

void TextField::setTrailingIcon(const QPixmap &pixmap)
{
    if (!m_icon) {
        if (pixmap.isNull())
            return;
        m_icon = new QLabel(m_edit);
        m_icon->setObjectName(u"fieldIcon"_qs);
        m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_icon->setFocusPolicy(Qt::NoFocus);
    }
    m_icon->setPixmap(pixmap);
    setShown(m_icon, !pixmap.isNull());
    placeSuffixIfPolished();
}

int TextField::trailingRoom(bool unitInside) const
{
    int room = 0;
    const auto buttons = std::count_if(m_buttons.cbegin(), m_buttons.cend(), [](const IconButton *b) { return !b->isHidden(); });
    if (buttons > 0)
        room += int(buttons) * kButtonSize + kButtonInset - kAffixInset;
    if (m_icon && !m_icon->isHidden())
        room += m_icon->sizeHint().width() + kAffixGap;
    if (unitInside && m_suffix && !m_suffix->text().isEmpty())
        room += m_suffix->sizeHint().width() + kAffixGap;
    return room;
}

int TextField::hintWidth() const
{
    if (m_hint.isEmpty())
        return 0;
    // As the edit draws it: in its font, between its text margins. The advance is measured
    // again only for another hint, direction or font.
    if (m_hintAdvance < 0 || m_edit->font() != m_hintFont) {
        m_hintFont = m_edit->font();
        m_hintWrapLines = 0;
        m_hintAdvance = QFontMetricsF(m_hintFont).horizontalAdvance(theme::paragraphText(layoutDirection(), m_hint));
    }
    const int bare = int(std::ceil(m_hintAdvance)) + editChrome(m_edit) + actionIconRoom(m_edit);
    // A unit that stands below at that width leaves its room to the hint, and stays inside
    // only at widths that leave the hint its room beside it.
    if (const int withUnit = bare + trailingRoom(true); unitBelowWidth(withUnit) == 0)
        return withUnit;
    return bare + trailingRoom(false);
}

int TextField::hintWidth(int lines) const
{
    const int oneLine = hintWidth();
    if (lines <= 1 || oneLine == 0)
        return oneLine;
    // hintWidth() measured the hint in the edit's font just now.
    if (m_hintWrapLines != lines) {
        const QFontMetrics metrics(m_hintFont);
        const QString text = theme::paragraphText(layoutDirection(), m_hint);
        const auto heightAt = [&](int width) {
            return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
        };
        // Counted in lines of the hint's own height: a script drawn in a taller fallback face
        // (Arabic) has taller lines than the edit's font spaces them.
        const int line = qMax(1, heightAt(1 << 20));
        const auto linesAt = [&](int width) { return (heightAt(width) + line / 2) / line; };
        int low = 1;
        int high = int(std::ceil(m_hintAdvance)) + 1;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (linesAt(mid) <= lines)
                high = mid;
            else
                low = mid + 1;
        }
        m_hintWrapLines = lines;
        m_hintWrapWidth = high;
    }
    return qMin(oneLine, m_hintWrapWidth + editChrome(m_edit));
}

IconButton *TextField::addTrailingButton(const Icon &icon, const QString &label)
{
    auto *button = new IconButton(icon, label, m_edit);
    button->setTargetSize(kButtonSize);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->installEventFilter(this);
    QWidget::setTabOrder(m_buttons.isEmpty() ? static_cast<QWidget *>(m_edit) : m_buttons.last(), button);
    m_buttons << button;
    placeSuffixIfPolished();
    return button;
}

void TextField::placeSuffixIfPolished()
{
    // They take their places once the edit is polished: measured before, they would be
    // polished where the field stands then, and again where the page puts it.
    if (m_edit->testAttribute(Qt::WA_WState_Polished))
        placeSuffix();
}

int TextField::unitInsideFrom() const
{
    if (!m_suffix || m_suffix->text().isEmpty())
        return 0;
    // Inside, the unit takes at most three fifths of the field and leaves it room for its
    // widest value (and the icon beside it).
    const int unit = m_suffix->sizeHint().width();
    return qMax((5 * unit + 2) / 3, valueWidth() + iconRoom() + kAffixGap + unit);
}

int TextField::widthWithUnit() const
{
    const int own = qMin(maximumWidth(), minimumWidth() > 0 ? minimumWidth() : minimumSizeHint().width());
    const int inside = unitInsideFrom();
    if (inside == 0 || m_suffix->sizeHint().width() > std::ceil(valueAdvance()))
        return own;
    return qBound(own, inside, maximumWidth());
}

int TextField::unitBelowWidth(int width) const
{
    if (const int inside = unitInsideFrom(); inside == 0 || width >= inside)
        return 0;
    const QMargins m = m_suffixBelow ? m_suffixBelow->contentsMargins() : QMargins();
    return int(std::ceil(QFontMetricsF(m_suffix->font()).horizontalAdvance(m_suffix->text()))) + m.left() + m.right() + 1;
}

void TextField::placeSuffix()
{
    // The suffix and the icon sit at the page's trailing end, also when the edit itself runs
    // left to right: the icon outermost. A suffix that would take more than part of the field
    // stands below it instead, whole; the field's minimum width does not grow with it.
    // The kit's minimum follows the font and the style; one the page set stays.
    const int kitMinimum = m_edit->property("kitMinimum").toInt();
    if (m_edit->minimumWidth() == 0 || m_edit->minimumWidth() == kitMinimum) {
        // A trailing icon keeps its room beside the value.
        const int minimum = qMax(kNarrowestEdit, valueWidth() + iconRoom());
        m_edit->setProperty("kitMinimum", minimum);
        m_edit->setMinimumWidth(minimum);
    }
    const bool hasSuffix = m_suffix && !m_suffix->text().isEmpty();
    const bool below = unitBelowWidth(m_edit->width()) > 0;
    if (below && !m_suffixBelow) {
        // A unit wider than the field wraps rather than being cut.
        m_suffixBelow = new WrapLabel(this);
        m_suffixBelow->setObjectName(u"fieldAffix"_qs);
        m_suffixBelow->setText(m_suffix->text());
        m_suffixBelow->setAlignment(Qt::AlignTrailing | Qt::AlignTop);
        static_cast<QVBoxLayout *>(layout())->insertWidget(layout()->indexOf(m_edit) + 1, m_suffixBelow);
    }
    if (m_suffixBelow && m_suffixBelow->isHidden() == below)
        setShown(m_suffixBelow, below);
    if (hasSuffix)
        setShown(m_suffix, !below);
    // The buttons outermost, then the icon, then the unit.
    int end = m_edit->width() - kButtonInset;
    for (IconButton *button : std::as_const(m_buttons)) {
        if (button->isHidden())
            continue;
        const QRect logical(end - kButtonSize, (m_edit->height() - kButtonSize) / 2, kButtonSize, kButtonSize);
        button->setGeometry(QStyle::visualRect(layoutDirection(), m_edit->rect(), logical));
        end -= kButtonSize;
    }
    if (end == m_edit->width() - kButtonInset)
        end = m_edit->width() - kAffixInset;
    for (QLabel *piece : {m_icon, m_suffix}) {
        if (!piece || piece->isHidden())
            continue;
        const QSize s = piece->sizeHint();
        const QRect logical(end - s.width(), (m_edit->height() - s.height()) / 2, s.width(), s.height());
        piece->setGeometry(QStyle::visualRect(layoutDirection(), m_edit->rect(), logical));
        end -= s.width() + kAffixGap;
    }
    const int room = trailingRoom(!below);
    if (layoutDirection() == Qt::RightToLeft)
        m_edit->setTextMargins(room, 0, 0, 0);
    else
        m_edit->setTextMargins(0, 0, room, 0);
    placeHint();
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString &text)
{
    m_edit->setText(text);
}

void TextField::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
}

bool TextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::FocusIn:
            setStyleProperty(m_label, "focused", true);
            break;
        case QEvent::FocusOut:
            setStyleProperty(m_label, "focused", false);
            break;
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            placeSuffixIfPolished();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        // A trailing button shown or hidden.
        placeSuffixIfPolished();
    }
    return QWidget::eventFilter(watched, event);
}

bool TextField::event(QEvent *event)
{
    // The edit has its font and margins from the style now.
    if (event->type() == QEvent::ChildPolished && static_cast<QChildEvent *>(event)->child() == m_edit)
        placeSuffix();
    return QWidget::event(event);
}

void TextField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        alignToPageSide(m_label);
        alignToPage();
        m_hintAdvance = -1;
        m_hintWrapLines = 0;
        placeHint();
        layoutDirectionChanged();
        placeSuffixIfPolished();
    }
    QWidget::changeEvent(event);
}

NumberField::NumberField(QWidget *parent)
    : NumberField(QString(), parent)
{
}

NumberField::NumberField(const QString &label, QWidget *parent)
    : TextField(label, parent)
{
    setObjectName(u"numberField"_qs);
    // Numbers read left to right in every language; "-5" must not turn into "5-".
    edit()->setLayoutDirection(Qt::LeftToRight);
    edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setMaxLength(this, kNumberLength);
    applyAlignment();
}

void NumberField::setNumberAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    applyAlignment();
}

void NumberField::applyAlignment()
{
    // The edit runs left to right, so the page's direction decides the side explicitly.
    Qt::Alignment h = QStyle::visualAlignment(layoutDirection(), m_alignment) & Qt::AlignHorizontal_Mask;
    h &= ~Qt::AlignAbsolute;
    edit()->setAlignment(h | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void NumberField::layoutDirectionChanged()
{
    applyAlignment();
}

std::optional<double> NumberField::checkRule(std::optional<double> value, const core::FieldRule &rule)
{
    m_lastRule = rule;
    if (value && !rule.holds(*value)) {
        // NaN, an infinity or an overflow: the rule's message where it is past a bound, else
        // the one that asks for a number.
        const core::FieldRule refusedBy = rule.refusing(*value);
        if (!m_followsLocale) {
            m_followsLocale = true;
            // The message in the language switched to, whenever the page retranslates.
            connect(&localizationController(), &LocalizationController::localeChanged, this,
                    [this](const Locale &locale) {
                        if (!m_refusedBy)
                            return;
                        const AppLocalizationsDelegate loader;
                        if (loader.isSupported(locale))
                            setRuleErrorText(ruleMessage(*loader.load(locale), *m_refusedBy));
                        else
                            setRuleErrorText(ruleMessage(AppLocalizations::of(), *m_refusedBy));
                    });
        }
        m_refusedBy = refusedBy;
        setRuleErrorText(ruleMessage(AppLocalizations::of(), refusedBy));
        return std::nullopt;
    }
    clearRule();
    return value;
}

void NumberField::clearRule()
{
    m_refusedBy.reset();
    setRuleErrorText(QString());
}

QString ruleMessage(const AppLocalizations &l, const core::FieldRule &rule)
{
    using Kind = core::FieldRule::Kind;
    switch (rule.kind) {
    case Kind::Positive:
        return l.common_rule_positive();
    case Kind::NotNegative:
        return l.common_rule_not_negative();
    case Kind::WholeAtLeastOne:
        return l.common_rule_whole_at_least_1();
    case Kind::Percent:
        return l.common_rule_percent();
    case Kind::PercentAboveZero:
        return l.common_rule_percent_above_zero();
    case Kind::AboveAbsoluteZero:
        return l.common_rule_above_absolute_zero(rule.boundText(rule.low));
    case Kind::Between:
        return l.common_rule_between(rule.boundText(rule.low, false), rule.boundText(rule.high));
    case Kind::AtLeast:
        return l.common_rule_at_least(rule.boundText(rule.low));
    case Kind::AtMost:
        return l.common_rule_at_most(rule.boundText(rule.high));
    case Kind::Above:
        return l.common_rule_above(rule.boundText(rule.low));
    case Kind::Below:
        return l.common_rule_below(rule.boundText(rule.high));
    case Kind::Finite:
        break;
    }
    return l.common_rule_valid_number();
}

std::optional<double> NumberField::value() const
{
    return parse(text());
}

std::optional<double> NumberField::parse(const QString &text, bool commaIsPoint)
{
    QString t = text.trimmed();
    if (commaIsPoint)
        t.replace(u',', u'.');
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

NumberField *numberField(const QString &text, const FieldOptions &options)
{
    auto *field = new NumberField;
    field->setText(text);
    if (!options.unit.isEmpty())
        field->setSuffix(options.unit);
    if (!options.hint.isEmpty())
        field->setHint(options.hint);
    if (options.width > 0)
        field->setFixedWidth(options.width);
    return field;
}

TextField *textField(const QString &text)
{
    auto *field = new TextField;
    field->setText(text);
    // A seeded text shows from its start.
    field->edit()->setCursorPosition(0);
    return field;
}

} // namespace ui
