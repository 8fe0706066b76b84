/*
 * Sets up a game window on stacked random numbers so that tests can click its controls by object
 * name and read back what they show. The constructor fills the state first and then builds and
 * shows the window on it. A click on D first stacks the numbers for the coming deal or draw, and
 * other keys go straight to their button.
 */
#pragma once

#include "fakewindows.h"
#include "tablefixture.h"

#include "support/stackeddeal.h"
#include "table/gametablewindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

// One table window over a stacked deck: every deal draws codes 0 to 4, every draw 5 to 9.
struct WindowFixture
{
    WindowFixture(Game game, HandResult result, Money winLoss, bool doubleUpOn = false,
                  Money betUnit = Money::dollars(1))
        : description(withInjectedEvaluation(game, result))
    {
        state.gWinLoss = winLoss;
        state.gBetUnit = betUnit;
        state.gDoubleUpOn = doubleUpOn;
        window = std::make_unique<GameTableWindow>(description, state, random, windows);
        window->show();
    }

    template <typename T = QWidget> T* control(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        // A misspelt name ends the whole run here instead of passing on a null pointer.
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString text(const QString& name) const
    {
        // Tries an edit box, then a label, then a button, whose absence is fatal.
        if (auto* box = window->findChild<QLineEdit*>(name))
            return box->text();
        if (auto* label = window->findChild<QLabel*>(name))
            return label->text();
        return control<QAbstractButton>(name)->text();
    }
    bool enabled(const QString& name) const { return control(name)->isEnabled(); }

    // Clicks by letter: D DrawDeal, S Stand, 0 to 4 a card, P Purchase.
    void click(const QString& keys)
    {
        for (QChar key : keys) {
            QString name;
            if (key == u'D') {
                // Must come before the click, which takes the numbers at once.
                stackNextDrawDeal(random, state, description.deckSize);
                name = QStringLiteral("DrawDeal");
            } else if (key == u'S') {
                name = QStringLiteral("Stand");
            } else if (key == u'P') {
                name = QStringLiteral("Purchase");
            } else {
                name = QStringLiteral("Card%1").arg(key);
            }
            QTest::mouseClick(control(name), Qt::LeftButton);
        }
    }

    SharedState state;
    StackedRandom random;
    GameDescription description;
    FakeWindows windows;
    // Declared last, so it is destroyed before the members it was built on.
    std::unique_ptr<GameTableWindow> window;
};
