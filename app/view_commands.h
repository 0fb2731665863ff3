#pragma once
// The view commands of the main frame: zoom in, out and to fit, and the
// digits shown in the field's cells.
namespace vek2 {

class Vek2Frm;
enum class ZoomStep;

class ViewCommands {
public:
    explicit ViewCommands(Vek2Frm& frame);

    void zoom(ZoomStep step);
    // The clue numbers on or off.
    void showDigits();

private:
    Vek2Frm& frame_;
};

} // namespace vek2
