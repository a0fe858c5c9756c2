// Hosting a large window: a form of 500 controls (the design window has several hundred) gets its Qt
// widgets and is shown, offscreen. Goal: at most 150 ms.
#include "bench/bench_application.h"
#include "platform/forms/forms.h"
#include "platform/qt/qt_services.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

namespace {

using bench_support::application;

using namespace platform::forms;

// 500 controls on a frame, a tab strip and the window: labels, text boxes, lists, check boxes,
// buttons, and one grid.
class LargeForm : public Form {
public:
    // The change handler holds this, so the form must stay at its address while its text boxes
    // live.
    LargeForm() : Form("frmLarge") {
        txtValue.bindEvents([this](TextBox& box, int) { box.onChange = [this] { ++changes; }; });
    }

    // The frame and tab strip are declared before the controls placed in them, so they are
    // destroyed after them.
    Frame framHeader{this, "framHeader"};
    TabStrip sstMain{this, "sstMain"};
    ControlArray<Label> lblName{this, "lblName"};
    ControlArray<TextBox> txtValue{this, "txtValue"};
    ControlArray<ComboBox> cboUnit{this, "cboUnit"};
    ControlArray<CheckBox> chkOption{this, "chkOption"};
    ControlArray<CommandButton> cmdAction{this, "cmdAction"};
    GridControl grdTable{this, "grdTable"};
    int changes = 0;

protected:
    void design() override {
        setCaption("Large");
        setStartUpPosition(StartUpPosition::Manual);
        move(0, 0, 15405, 11040);
        setFont(Font{"Verdana", 9});
        framHeader.setCaption("Header");
        framHeader.move(30, 0, 12525, 2175);
        sstMain.setTabCount(3);
        sstMain.move(0, 2200, 15200, 8070);
        // The running total ends at 500 whatever the other loops add: 3 + 200 + 200 + 40 + 40 =
        // 483 leaves 17 buttons, twelve in the first row and five in the second.
        int made = 3; // frame, tab strip, grid
        for (int i = 0; i < 200; ++i, ++made) {
            Label& label = lblName.add(i);
            label.setCaption("Label " + std::to_string(i));
            place(label, i);
        }
        for (int i = 0; i < 200; ++i, ++made) {
            TextBox& box = txtValue.add(i);
            box.setText(std::to_string(i * 1.5));
            place(box, i);
            // The box shares its label's slot: it starts 1300 to the right, past the label's width
            // of 1200, and ends at 2200, inside the column step of 2400.
            box.move(box.left() + 1300, box.top(), 900, 300);
        }
        for (int i = 0; i < 40; ++i, ++made) {
            ComboBox& combo = cboUnit.add(i);
            for (const char* unit : {"m3/hr", "GPM", "GPD"})
                combo.addItem(unit);
            combo.setListIndex(0);
            // Slots run on after the labels' 0 to 199: the lists take 200 to 239 and the check
            // boxes 240 to 279, so none shares a place with another.
            place(combo, 200 + i);
        }
        for (int i = 0; i < 40; ++i, ++made) {
            CheckBox& check = chkOption.add(i);
            check.setCaption("Option " + std::to_string(i));
            place(check, 240 + i);
        }
        for (int i = 0; made < 500; ++i, ++made) {
            CommandButton& button = cmdAction.add(i);
            button.setCaption("Do " + std::to_string(i));
            button.setContainer(&framHeader);
            button.move(120 + 1000 * (i % 12), 300 + 500 * (i / 12), 950, 420);
        }
        grdTable.setContainer(&sstMain, 2);
        grdTable.move(120, 400, 9000, 5000);
        grdTable.grid().setColumnCount(12);
        grdTable.grid().setRowCount(44);
    }

private:
    // Placed across the three tabs, in columns of rows.
    void place(Control& control, int slot) {
        // Neighbouring slots go to different tabs, and each tab fills columns of 22 rows. Slot 200
        // gives tab 2 and n = 66, so column 3, row 0: left 7320, top 400.
        const int tab = slot % 3;
        const int n = slot / 3;
        control.setContainer(&sstMain, tab);
        control.move(120 + 2400 * (n / 22), 400 + 330 * (n % 22), 1200, 300);
    }
};

void BM_HostAndShowFormOf500Controls(benchmark::State& state) {
    application();
    platform::qt::QtServices services;
    for (auto _ : state) {
        // A new form in each pass makes the widgets be created again instead of reused.
        LargeForm form;
        int controls = 0;
        form.load();
        form.forEachControl([&controls](Control&) { ++controls; });
        // SkipWithError marks the run as failed but does not leave the loop, so the form is still
        // shown and unloaded.
        if (controls != 500) state.SkipWithError("the form does not hold 500 controls");
        form.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.unload();
        // Outside a running event loop processEvents leaves deleteLater objects alone, so their
        // deletion is forced here, untimed, before the next form is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HostAndShowFormOf500Controls)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
