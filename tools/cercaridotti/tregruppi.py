#!/usr/bin/env python3
"""Six-position 3 if 4 tables on three groups in a cycle (as the built-in table for 36 positions):
every row is four positions of a group with a class of the next, its positions split into the
classes 1 2, 3 4, ... (and the last alone when the group is odd; then the rows with it hold five of
the group before). A set of four meets a row in three when, in each group, the blocks of a class
hold every two positions that are not a class, each class of the group lies in the blocks of all
but one class of the next, the blocks hold every three positions with no class in them, and three
of every two classes. So each group is searched alone: annealing on those counts.

  tregruppi.py gruppo m mn blocchi4 blocchi1 seme secondi uscita.json [totale [partenza.json]]
      blocks for a group of m before a group of mn: blocchi4 per pair class, blocchi1 for the
      class alone; then one block fewer at a time (seeded) while a search of `secondi` finds them,
      for at most `totale` seconds; partenza: the blocks of a group found before (of m, before
      another group), kept for the families they have, the rest random at first
  tregruppi.py tabella uscita.txt g1.json g2.json g3.json
      the rows of the groups in that order (the last before the first); scoperti.py checks them

Seeded; the searches stop on time, so the rows found are kept, not rebuilt. Run by hand.
"""
import itertools
import json
import math
import random
import sys
import time


def Cerca(m, fam, seme, secondi, iniziali=None, t0=0.6, t1=0.05):
    """Anneals the blocks of the families fam [(block size, count)]; returns (cost, blocks)."""
    rnd = random.Random(seme)
    cls = {x: x // 2 for x in range(m - m % 2)}
    coppie = m // 2
    F = len(fam)

    def classe(a, b):
        return a in cls and b in cls and cls[a] == cls[b]

    def senza(t):
        return not any(classe(a, b) for a, b in itertools.combinations(t, 2))

    due = [p for p in itertools.combinations(range(m), 2) if not classe(*p)]
    tre = [t for t in itertools.combinations(range(m), 3) if senza(t)]
    if iniziali is not None:
        blocchi = [[f, sorted(b)] for f, b in iniziali]
    else:
        blocchi = [[f, sorted(rnd.sample(range(m), bs))] for f, (bs, c) in enumerate(fam) for _ in range(c)]
    pc = [dict() for _ in range(F)]
    tc, qc = {}, {}
    famiglie = [0] * coppie  # families holding each class
    costo = len(due) * F + len(tre) + coppie * (coppie - 1) // 2 + coppie * (F - 1)

    def Voci(b):
        qs = set()
        for t in itertools.combinations(b, 3):
            for x, y, z in ((t[0], t[1], t[2]), (t[0], t[2], t[1]), (t[1], t[2], t[0])):
                if classe(x, y) and z in cls:
                    qs.add(tuple(sorted((cls[x], cls[z]))))
        return (list(itertools.combinations(b, 2)), [t for t in itertools.combinations(b, 3) if senza(t)], qs)

    def Segna(f, b, d):
        nonlocal costo
        ps, ts, qs = Voci(b)
        for p in ps:
            v = pc[f].get(p, 0)
            pc[f][p] = v + d
            if classe(*p):
                i = cls[p[0]]
                prima = max(0, F - 1 - famiglie[i])
                famiglie[i] += (d > 0 and v == 0) - (d < 0 and v == 1)
                costo += max(0, F - 1 - famiglie[i]) - prima
            else:
                costo += (d < 0 and v == 1) - (d > 0 and v == 0)
        for cont, chiavi in ((tc, ts), (qc, qs)):
            for q in chiavi:
                v = cont.get(q, 0)
                costo += (d < 0 and v == 1) - (d > 0 and v == 0)
                cont[q] = v + d

    for f, b in blocchi:
        Segna(f, b, 1)
    migliore, righe = costo, [[f, list(b)] for f, b in blocchi]
    fine = time.time() + secondi
    passo, t = 0, t0
    while costo > 0:
        passo += 1
        if passo % 2000 == 0:
            ora = time.time()
            if ora > fine:
                break
            t = t0 * (t1 / t0) ** (1 - (fine - ora) / secondi)
        k = rnd.randrange(len(blocchi))
        f, b = blocchi[k]
        u, v = rnd.randrange(len(b)), rnd.randrange(m)
        if v in b:
            continue
        nb = sorted(b[:u] + b[u + 1:] + [v])
        prima = costo
        Segna(f, b, -1)
        Segna(f, nb, 1)
        d = costo - prima
        if d <= 0 or rnd.random() < math.exp(-d / t):
            blocchi[k][1] = nb
            if costo < migliore:
                migliore, righe = costo, [[ff, list(bb)] for ff, bb in blocchi]
        else:
            Segna(f, nb, -1)
            Segna(f, b, 1)
    return migliore, righe


def Gruppo(m, mn, d, e, seme, secondi, uscita, totale=1e9, partenza=None):
    fam = [[4, d] for _ in range(mn // 2)] + ([[5, e]] if mn % 2 else [])
    rnd = random.Random(seme)
    fine = time.time() + totale
    trovate, iniziali, prova = None, None, 0
    if partenza:
        with open(partenza) as f:
            p = json.loads(f.read().strip().split('\n')[-1])
        assert p['m'] == m
        iniziali = []
        for q, (bs, c) in enumerate(fam):
            # the other group's singleton class stands for this one's, whatever its index
            dove = [i for i, x in enumerate(p['fam']) if x[0] == bs]
            dove = dove[q] if bs == 4 and q < len(dove) else (dove[0] if bs == 5 and dove else None)
            da = [b for f, b in p['blocks'] if f == dove][:c] if dove is not None else []
            da += [sorted(rnd.sample(range(m), bs)) for _ in range(c - len(da))]
            iniziali += [[q, b] for b in da]
    while time.time() < fine:
        prova += 1
        c, bl = Cerca(m, fam, seme * 1000 + prova, secondi, iniziali)
        if c == 0:
            trovate = {'m': m, 'fam': fam, 'blocks': bl}
            with open(uscita, 'w') as f:
                f.write(json.dumps(trovate) + '\n')
            print(time.strftime('%H:%M:%S'), 'trovate', len(bl), [x[1] for x in fam], flush=True)
            # one block fewer: from the singleton class or the largest pair class, seeded
            q = rnd.randrange(len(fam))
            if fam[q][0] == 4:
                q = max((i for i in range(len(fam)) if fam[i][0] == 4), key=lambda i: (fam[i][1], rnd.random()))
            fam = [list(x) for x in fam]
            fam[q][1] -= 1
            via = rnd.choice([k for k, (ff, b) in enumerate(bl) if ff == q])
            iniziali = [x for k, x in enumerate(bl) if k != via]
        else:
            print(time.strftime('%H:%M:%S'), 'mancano', len(bl), c, flush=True)
            if trovate is None:
                fam, iniziali = [[b, n + 1] for b, n in fam], None
            elif prova % 3 == 0:
                iniziali = None


def Tabella(uscita, nomi):
    gruppi = []
    for nome in nomi:
        with open(nome) as f:
            gruppi.append(json.loads(f.read().strip().split('\n')[-1]))
    ms = [g['m'] for g in gruppi]
    n, inizio = sum(ms), [1 + sum(ms[:i]) for i in range(3)]
    righe = set()
    for g, s in enumerate(gruppi):
        h = (g + 1) % 3
        for f, b in s['blocks']:
            coda = [2 * f, 2 * f + 1] if s['fam'][f][0] == 4 else [ms[h] - 1]
            righe.add(tuple(sorted([inizio[g] + x for x in b] + [inizio[h] + x for x in coda])))
    righe = sorted(righe)
    with open(uscita, 'w') as f:
        f.write(''.join(' '.join(map(str, r)) + '\n' for r in righe))
    print(n, 'posizioni,', len(righe), 'righe')


if __name__ == '__main__':
    a = sys.argv[1:]
    if a and a[0] == 'gruppo' and len(a) in (8, 9, 10):
        Gruppo(*map(int, a[1:6]), float(a[6]), a[7], *(map(float, a[8:9])), *a[9:])
    elif a and a[0] == 'tabella' and len(a) == 5:
        Tabella(a[1], a[2:])
    else:
        sys.exit(__doc__)
