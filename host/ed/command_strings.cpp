// sendStringToExecute: command-line text queued for the editor's idle point.
#include <string>

#include "ads/commands/command_processor.h"
#include "ed/doc_services.h"
#include "ed/idle_work.h"

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate, bool,
                                                      bool echoString) {
    if (!hostIsOpenDocument(doc)) return Acad::eNoDocument;
    if (!text) return Acad::eInvalidInput;
    std::wstring typed = text;
    hostRunWhenIdle([this, doc, typed, activate, echoString] {
        if (!hostIsOpenDocument(doc)) return;
        AcApDocument* previous = curDocument();
        setCurDocument(doc);
        hostExecuteCommandString(typed, echoString);
        if (!activate && previous != doc && hostIsOpenDocument(previous)) setCurDocument(previous);
    });
    return Acad::eOk;
}
