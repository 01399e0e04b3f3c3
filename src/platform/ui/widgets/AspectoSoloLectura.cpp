#include "AspectoSoloLectura.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ui {

void aspectoSoloLectura(QWidget *caja, bool soloLectura)
{
    const QPalette comun = QApplication::palette(caja);
    QPalette paleta = caja->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupo, QPalette::Base, comun.color(grupo, soloLectura ? QPalette::Window : QPalette::Base));
    caja->setPalette(paleta);
}

} // namespace ui
