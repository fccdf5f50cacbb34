// The game's one window, Tform10k, and the GameState every handler shares. The controls
// come from tform10k.ui; the handlers are spread over one source file per group:
//   uzahlo.cpp            construction, FormActivate and the picture loader, Esc and Enter
//   loading_transfer.cpp  FormCreate, Rx2Change, uebertragen
//   board_drawing.cpp     PB1Paint
//   player_actions.cpp    Lx1Change, D2Click, Timer1Timer
//   engine_commands.cpp   D1Click (Neue Aufgabe), D4C (Enter), S13Click (Esc)
#pragma once

#include "engine/seeded_random.h"
#include "model/game_state.h"
#include "ui_tform10k.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class Tform10k : public QWidget, public Ui::Tform10k {
    Q_OBJECT

public:
    explicit Tform10k(QWidget* parent = nullptr);
    ~Tform10k() override;

    // The clock behind StartTime and the elapsed time; tests replace it.
    using TimeSource = std::function<zb::GameClock::time_point()>;
    void setTimeSource(TimeSource source);
    zb::GameClock::time_point now() const;

    zb::GameState& gameState() { return gameState_; }
    // The source of the symbol shuffle (and of the generator and the hint).
    zb::SeededRandom& random() { return random_; }

    // Cell field 1 ... 15 in record order (E4 ... E18), digit selector Lx1 ... Lx10 and
    // picture holder I0 ... I14.
    QLineEdit* cellField(int recordPosition) const;
    DigitSelector* digitSelector(int number) const;
    QLabel* pictureHolder(int number) const;

    QTimer* Timer1;

public slots:
    void FormCreate();
    void D4C();
    void S13Click();
    void PB1Paint();
    void Rx2Change();
    void FormActivate();
    void Lx1Change();
    void uebertragen();
    void D1Click();
    void D2Click();
    void Timer1Timer();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyFonts();
    void connectEvents();
    void loadCatalogue();
    void loadPicture(QLabel* holder, int number, bool transparent);
    // The number rx2 shows: an empty text reads 0, a text that is no number the minimum.
    int rx2Number() const;
    // Runs Rx2Change once for each new text rx2 shows, whichever signal reports it first.
    void rx2TextChanged();
    void resetDigitSelectors();
    // A new puzzle stops a running solver, whose later results would belong to the old one
    // (engine_commands.cpp).
    void stopSolverForNewPuzzle();

    zb::GameState gameState_;
    zb::SeededRandom random_;
    TimeSource timeSource_;
    QString rx2Shown_;
};
