#pragma once

class QWidget;

namespace ui {

// Gives a box the look of one that cannot be typed in (the window's grey
// behind its text, the text as readable as ever) or takes it away again. A
// read-only edit box otherwise looks exactly like an editable one.
void aspectoSoloLectura(QWidget *caja, bool soloLectura);

} // namespace ui
