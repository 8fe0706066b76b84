/*
 * Measures how much room a control's text takes and compares that with the size the control has
 * now, so tests can catch clipped captions. Each needed() overload turns a control and its text
 * into a minimum size, fits() compares that with the actual size, and describe() words the
 * failure. verifyCaptionsFit() runs these steps over a whole window, whose controls must already
 * have their final font and size. For texts not on show, a caller combines needed() and fits()
 * itself.
 */
#pragma once

#include "app/captionframe.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

// Whether a caption fits its control at the font in use: the text's advance plus the
// margins, frame and indicator the style draws around it.
namespace TextFit {
inline QString withoutMnemonic(QString text)
{
    // Doubled ampersands are parked as \x01 first, since the removal would otherwise delete them
    // too: "Save && &Quit" ends as "Save & Quit".
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

inline QSize needed(const QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    const int around = 2 * (label->frameWidth() + label->margin());
    // A negative indent means that QLabel picks its own, so it counts as 0 rather than narrowing
    // the result.
    return QSize(metrics.horizontalAdvance(text) + around + std::max(label->indent(), 0),
                 metrics.height() + around);
}

inline QSize needed(const QPushButton* button)
{
    const QFontMetrics metrics(button->font());
    const QStyle* style = button->style();
    const int around = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return QSize(metrics.horizontalAdvance(withoutMnemonic(button->text())) + around,
                 metrics.height() + around);
}

inline QSize needed(const QRadioButton* option)
{
    const QFontMetrics metrics(option->font());
    const QStyle* style = option->style();
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option);
    const int spacing = style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    // The indicator sits beside the text, so widths add up while the taller of the two sets the
    // height.
    return QSize(indicator + spacing + metrics.horizontalAdvance(option->text()),
                 std::max(metrics.height(), style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight,
                                                               nullptr, option)));
}

inline QSize needed(const CaptionFrame* frame, const QString& caption)
{
    const QFontMetrics metrics(frame->font());
    // The caption's gap in the border line, with room for the line's corner beyond it.
    return QSize(CaptionFrame::kCaptionLeft + metrics.horizontalAdvance(caption) +
                     CaptionFrame::kCaptionPadding + 4,
                 metrics.height());
}

inline bool fits(QSize needed, QSize available)
{
    // An exact match fits; one pixel short in either direction does not.
    return needed.width() <= available.width() && needed.height() <= available.height();
}

inline QByteArray describe(const QObject* control, const QString& text, QSize needed, QSize size)
{
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(size.width())
        .arg(size.height())
        .toUtf8();
}

// Every label, button and option of `window`; labels whose text the window changes are
// checked by the caller for each of their texts.
inline void verifyCaptionsFit(const QWidget* window)
{
    // The search covers nested children as well. QVERIFY2 returns from this function alone, so the
    // first misfit ends the check but the calling test runs on.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QSize need = needed(label, label->text());
        QVERIFY2(fits(need, label->size()), describe(label, label->text(), need, label->size()));
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        const QSize need = needed(button);
        QVERIFY2(fits(need, button->size()),
                 describe(button, button->text(), need, button->size()));
    }
    for (const QRadioButton* option : window->findChildren<QRadioButton*>()) {
        const QSize need = needed(option);
        QVERIFY2(fits(need, option->size()),
                 describe(option, option->text(), need, option->size()));
    }
}
} // namespace TextFit
