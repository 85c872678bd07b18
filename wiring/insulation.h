// insulation.h: the insulation types of building wire as electricians write them. The one
// word table every command reads them by (amps, circuit, conduit, ...); what each type is
// rated and how big it is come from the code's tables (data/*.tab), by the type's name.
#ifndef WIRING_INSULATION_H
#define WIRING_INSULATION_H

enum insulation {
	INSTHHN,
	INSTHWN,
	INSTHWN2,
	INSXHHW,
	INSXHHW2,
	INSXHH,
	INSTHW,
	INSTHW2,
	INSTHHW,
	INSTW,
	INSUF,
	INSUSE,
	INSUSE2,
	INSRHH,
	INSRHW,
	INSRHW2,
	INSNM,
	NINSULATIONS
};

struct insulationword {
	const char *word; // as typed, in any case
	insulation type;
};

// INSULATIONNAMES: each type's name as the code's tables write it ("THWN-2", "NM-B").
extern const char *const INSULATIONNAMES[NINSULATIONS];

// readinsulation: the type a word names ("thhn", "THWN-2", "nm", "NM-B"), or -1 for none.
int readinsulation(const char *word);

// ratedas: the type whose temperature rating the code's rating table gives for t: THHW is
// rated as THW, XHH as XHHW-2 (Chapter 9 Table 5 names them so); every other type itself.
insulation ratedas(insulation t);

// cable: whether t is a cable (NM-B, UF), whose conductors Table 5 does not table alone.
bool cable(insulation t);

#endif
