// Proxy graphics at save time: before a drawing is written, each entity of a class
// that a module registered (not one of the host's own) draws itself into a world draw
// of the proxy-save kind, as the platform asks when it stores proxy graphics; entities
// may update their own data from that draw (extended data of their application).
#pragma once

class AcDbDatabase;
class AcRxClass;

// True for classes registered by modules rather than by the host.
bool hostIsCustomClass(const AcRxClass* cls);
void hostSaveProxyGraphics(AcDbDatabase* db);
