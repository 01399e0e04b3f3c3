#pragma once

#include "bench_albaran.h"

// backup_restore: a backup and a restore of a company database with 100,000
// customers and 10,000 delivery notes of 3 lines (created at `path`)
// through the program's services, against gbak doing the same on the
// command line.
void benchCopias(const QString &path, const Medir &medir);
