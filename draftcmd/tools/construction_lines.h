// Construction lines through the host's XLINE, which then keeps running with the user:
// at the angle of two picked points (c:XAA), vertical (c:XV), horizontal (c:XH), and
// offset by a typed distance from lines the user picks (c:XG).
#pragma once

int XAA();
int XV();
int XH();
int XG();
