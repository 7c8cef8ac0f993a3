#pragma once
// The AND/OR box check: whether a column satisfies the boxes of filter columns in use. The last
// test of a column; every engine (main, re-elaboration, reduced development, replay on the
// archive) calls it at the same place and looks only at whether the result is RifiutoQuadriAndOr.
#include <cstdint>

#include "core/conditions/core/ContestoControlli.h"

namespace zef {

class Avanzamento;

// Hits and points of one box for a column: a filter column is hit when its common count is
// flagged in ValoriQuadriAndOr; the points add up the common counts of every filter column.
struct MisuraQuadro {
  int32_t Colpite = 0;
  int32_t Punti = 0;
};

// Common count of the column with row k of a box's membership table.
int NumeriComuniQuadro(const RigaNumeri& riga, const ColonnaInEsame& c);

// The measure of box q (1..20) for column c; a box outside 1..20 measures nothing. Rows beyond
// the box's table are not read.
MisuraQuadro MisuraQuadroAndOr(const ImpostazioneCondizioni& imp, int q, const ColonnaInEsame& c);

// Both bounds of the box hold; the maxima are the run's (an unset maximum reads 10000).
bool QuadroSoddisfatto(const ContestoControlli& ctx, int q, const MisuraQuadro& m);

// The number of satisfied OR boxes (0..20), or RifiutoQuadriAndOr when the column fails the
// boxes. With av and annullato given, yields before each box and returns the count reached so
// far, never a rejection, when a stop was asked (*annullato > 0): the caller tests the stop first.
int32_t VerificaQuadriAndOr(const ContestoControlli& ctx, const ColonnaInEsame& c,
                            Avanzamento* av = nullptr, const uint8_t* annullato = nullptr);

}  // namespace zef
