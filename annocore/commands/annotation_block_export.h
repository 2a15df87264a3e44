// Replacing every annotation of a drawing by its block-reference form and saving the
// drawing to its file. Each step is logged to "Reactor.txt" in the support folder (the
// file is opened for appending for each line). No command of the module calls it.
#pragma once

class AcDbDatabase;

void ExportAnnotationsAsBlocks(AcDbDatabase* database);
