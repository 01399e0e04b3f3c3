#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace fb {
class Connection;
}

// The program users' passwords (USUARIO.CONTRASENA): stored as salted slow
// hashes (Argon2id, libsodium's interactive limits), never as typed. A stored
// value without the hash prefix is a password from before, kept as typed; it
// still opens the session, compared in constant time, and is stored hashed
// at that login. Trailing blanks of a password do not count (the column was a
// fixed-length text, where they never did); letter case does.
namespace db {

// Width of CONTRASENA: room for libsodium's hash string.
inline constexpr int LargoContrasenaCifrada = 128;

// True when the stored value is a hash (not a password kept as typed).
bool esContrasenaCifrada(const QVariant &guardada);

// The hash to store for a password. Throws fb::Error when the machine has no
// memory for it.
QString cifrarContrasena(const QString &contrasena);

enum class Comprobacion { NoCoincide, Coincide, CoincideSinCifrar };
// Compares a typed password with a stored value (hash or plain). A null
// stored value never matches.
Comprobacion comprobarContrasena(const QString &tecleada, const QVariant &guardada);

// The login: the number of the user with this name whose password is this
// one, or none. A matching password stored as typed is stored hashed before
// returning; should that fail (a database that cannot be written), the
// login goes on and the upgrade waits for the next one. Throws fb::Error
// when the users cannot be read.
std::optional<int> entrarUsuario(fb::Connection &general, const QString &nombre, const QString &contrasena);

// A general database made before passwords were hashed has CONTRASENA too
// narrow for a hash: widened here, in one transaction. Nothing when it is
// wide enough. Throws fb::Error when the database refuses it.
void ensancharContrasenas(fb::Connection &general);

} // namespace db
