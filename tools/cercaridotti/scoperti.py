#!/usr/bin/env python3
"""Counts, apart from the search tools, the h-sets of 1..n that meet no row in g or more.

  scoperti.py n g h righe.txt          the count (and the rows checked: size, range, repeats)
  scoperti.py --unione CODICE righe.txt [dati]
                                       the rows of table CODICE of data/ridotti.txt on 1..a,
                                       then those of righe.txt moved up by a, one a line

Rows files: positions separated by blanks; '#' lines and "migliore" lines are skipped. A set meets a
row in g iff one of its g-subsets lies in that row, so the count walks the sets by depth, never
adding a position that would close a g-subset of some row: only uncovered sets are reached.
"""
import itertools
import sys


def leggi(nome):
    righe = []
    with open(nome) as f:
        for linea in f:
            if linea.startswith("#") or "migliore" in linea:
                continue
            r = [int(x) for x in linea.split()]
            if r:
                righe.append(r)
    return righe


def tabella_dati(codice, nome):
    # Data rows: two characters per position, the last one's trailing blank dropped.
    with open(nome) as f:
        linee = f.read().split("\n")
    for i, linea in enumerate(linee):
        testa = linea.split(" ")
        if len(testa) == 2 and testa[0] == codice:
            return [[int(r[j:j + 2]) for j in range(0, len(r), 2)]
                    for r in linee[i + 1:i + 1 + int(testa[1])]]
    sys.exit("tabella assente: " + codice)


def scoperti(n, g, h, righe):
    # chiude[s] = positions x (bit x) such that s + {x} is a g-subset of some row, s of size g - 1.
    chiude = {}
    for r in righe:
        for t in itertools.combinations(sorted(r), g):
            for x in t:
                s = tuple(y for y in t if y != x)
                chiude[s] = chiude.get(s, 0) | (1 << x)
    conta = 0

    def giu(scelti, vietate, da):
        nonlocal conta
        if len(scelti) == h:
            conta += 1
            return
        for x in range(da, n + 2 - (h - len(scelti))):
            if vietate >> x & 1:
                continue
            nuove = vietate
            for s in itertools.combinations(scelti, g - 2):
                nuove |= chiude.get(tuple(sorted(s + (x,))), 0)
            giu(scelti + (x,), nuove, x + 1)

    giu((), 0, 1)
    return conta


def main(a):
    if len(a) >= 3 and a[0] == "--unione":
        sotto = tabella_dati(a[1], a[3] if len(a) > 3 else "data/ridotti.txt")
        m = int(a[1][3:5])
        for r in sotto + [[x + m for x in r] for r in leggi(a[2])]:
            print(" ".join(map(str, sorted(r))))
        return
    if len(a) != 4:
        sys.exit(__doc__)
    n, g, h = int(a[0]), int(a[1]), int(a[2])
    righe = leggi(a[3])
    chiavi = [tuple(sorted(r)) for r in righe]
    if any(len(set(r)) != len(r) or min(r) < 1 or max(r) > n for r in righe):
        sys.exit("riga fuori da 1..%d o con posizioni doppie" % n)
    print("%d righe (%d diverse, misure %s), %d scoperti" %
          (len(righe), len(set(chiavi)), sorted({len(r) for r in righe}), scoperti(n, g, h, righe)))


if __name__ == "__main__":
    main(sys.argv[1:])
