#!/usr/bin/env python3
"""Generators, in cycle notation, of groups of affine maps for orbiteridotti --gen: under a group
of order one or two hundred the orbits of rows are so few that cadical settles a count whole (a
table, or a proof that the group has none).

  affini.py campo n q d [f]    x -> a x^s + b on GF(q) (q = p^k), a in the subgroup of order d of
                               GF(q)*, s a power of p when f is given (Frobenius), b in GF(q);
                               position 1 + c0 + c1 p + ... for c0 + c1 t + ..., positions q + 1..n
                               fixed
  affini.py matrice n p k a11 a12 ... akk
                               x -> A^i x + b on GF(p)^k, A given by rows; position 1 + x1 + x2 p
                               + ...; positions p^k + 1..n fixed

Prints one generator a line, each the argument of one orbiteridotti --gen.
"""
import sys

# x^k = -(f0 + f1 x + ...): irreducible, monic
IRRIDUCIBILI = {(2, 2): [1, 1], (2, 3): [1, 1, 0], (2, 4): [1, 1, 0, 0], (2, 5): [1, 0, 1, 0, 0],
                (3, 2): [2, 2], (3, 3): [1, 2, 0], (5, 2): [2, 1], (7, 2): [3, 1]}


def primo_di(q):
    for p in range(2, q + 1):
        if q % p == 0:
            k, t = 0, q
            while t % p == 0:
                t //= p
                k += 1
            return (p, k) if t == 1 else None
    return None


class Campo:
    def __init__(self, q):
        pk = primo_di(q)
        if pk is None or (pk[1] > 1 and pk not in IRRIDUCIBILI):
            raise SystemExit(f"GF({q}) non disponibile")
        self.q, (self.p, self.k) = q, pk

    def vettore(self, x):
        return [(x // self.p ** i) % self.p for i in range(self.k)]

    def numero(self, v):
        return sum(c * self.p ** i for i, c in enumerate(v))

    def somma(self, x, y):
        return self.numero([(a + b) % self.p for a, b in zip(self.vettore(x), self.vettore(y))])

    def prodotto(self, x, y):
        p, k = self.p, self.k
        if k == 1:
            return x * y % p
        a, b, r = self.vettore(x), self.vettore(y), [0] * (2 * k - 1)
        for i in range(k):
            for j in range(k):
                r[i + j] = (r[i + j] + a[i] * b[j]) % p
        f = IRRIDUCIBILI[(p, k)]
        for d in range(2 * k - 2, k - 1, -1):
            c, r[d] = r[d], 0
            for i in range(k):
                r[d - k + i] = (r[d - k + i] - c * f[i]) % p
        return self.numero(r[:k])

    def potenza(self, x, e):
        y = 1
        for _ in range(e):
            y = self.prodotto(y, x)
        return y

    def primitivo(self):
        for w in range(2, self.q):
            y, o = w, 1
            while y != 1:
                y, o = self.prodotto(y, w), o + 1
            if o == self.q - 1:
                return w
        return 1


def cicli(perm):
    visto, s = [False] * len(perm), ""
    for i in range(len(perm)):
        c, j = [], i
        while not visto[j]:
            visto[j] = True
            c.append(j + 1)
            j = perm[j]
        if len(c) > 1:
            s += "(" + " ".join(map(str, c)) + ")"
    return s


def main(a):
    if len(a) >= 4 and a[0] == "campo":
        n, q, d = int(a[1]), int(a[2]), int(a[3])
        F = Campo(q)
        if n < q or (q - 1) % d:
            raise SystemExit("n >= q e d divisore di q - 1")
        resto = list(range(q, n))
        gen = [[F.somma(x, F.p ** i) for x in range(q)] + resto for i in range(F.k)]
        if d > 1:
            m = F.potenza(F.primitivo(), (q - 1) // d)
            gen.append([F.prodotto(m, x) for x in range(q)] + resto)
        if len(a) > 4 and F.k > 1:
            gen.append([F.potenza(x, F.p) for x in range(q)] + resto)
    elif len(a) >= 4 and a[0] == "matrice":
        n, p, k = int(a[1]), int(a[2]), int(a[3])
        if len(a) != 4 + k * k or primo_di(p) != (p, 1) or n < p ** k:
            raise SystemExit("matrice n p k seguita da k*k numeri")
        A = [[int(a[4 + i * k + j]) % p for j in range(k)] for i in range(k)]
        q = p ** k

        def v(x):
            return [(x // p ** i) % p for i in range(k)]

        def num(w):
            return sum(c * p ** i for i, c in enumerate(w))

        resto = list(range(q, n))
        gen = [[num([(v(x)[i] + (i == t)) % p for i in range(k)]) for x in range(q)] + resto
               for t in range(k)]
        gen.append([num([sum(A[i][j] * v(x)[j] for j in range(k)) % p for i in range(k)])
                    for x in range(q)] + resto)
    else:
        raise SystemExit(__doc__)
    for g in gen:
        print(cicli(g))


if __name__ == "__main__":
    main(sys.argv[1:])
