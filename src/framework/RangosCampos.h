#pragma once

namespace ds {
class Field;
}

namespace fw {

// Sensible ranges of the figures typed into documents, stock movements and
// master files, checked by the field as the value is typed.
//
// Quantities and prices stay below a million (999.999,99 either sign; a
// negative quantity returns goods, a negative price credits). A line's
// amount is then below 10^12: with VAT and surcharge (at most 20 %) a
// document reaches the 10^13 that a NUMERIC(15,2) total holds (and a double
// keeps to the cent) only with more than eight lines each at both limits at
// once, and a stock row (NUMERIC(15,2)) would need ten million of them. A
// bar code of 7 or more digits scanned into a quantity box is refused rather
// than taken as a quantity.
constexpr double kCantidadMaxima = 999999.99;
constexpr double kPrecioMaximo = 999999.99;

void rangoCantidad(ds::Field &campo);   // −kCantidadMaxima .. kCantidadMaxima
void rangoPrecio(ds::Field &campo);     // −kPrecioMaximo .. kPrecioMaximo
void rangoPorcentaje(ds::Field &campo); // discounts: 0 .. 100

} // namespace fw
