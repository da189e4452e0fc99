#pragma once

class QObject;

// Creates the three report forms into their global pointers, in the order the program's start-up
// gives; each is freed with its owner, which clears its pointer.
void CreateReportForms(QObject* owner);
