#include "RangosCampos.h"

#include "platform/dataset/Field.h"

namespace fw {

void rangoCantidad(ds::Field &campo) { campo.setRange(-kCantidadMaxima, kCantidadMaxima); }

void rangoPrecio(ds::Field &campo) { campo.setRange(-kPrecioMaximo, kPrecioMaximo); }

void rangoPorcentaje(ds::Field &campo) { campo.setRange(0.0, 100.0); }

} // namespace fw
