// A chain of nodes that each own one resbuf list: the older balloon entities keep the
// texts of their entries in one, a node per entry. Nodes come from the C run-time
// allocator; the owner appends nodes at the end and frees the whole chain.
#pragma once

#include "ads/resbuf.h"

struct ResbufListNode {
    resbuf* list;          // the node's values, owned
    ResbufListNode* next;  // null at the end
    void* spareLink;       // null when made; nothing reads it
};

// A new node with no list and null links; null when memory runs out.
ResbufListNode* NewResbufListNode();
// Releases every node's list and frees every node; a null chain does nothing.
void FreeResbufListNodes(ResbufListNode* first);
// Frees every node but leaves the lists alone (each node's pointer is cleared first).
void FreeResbufListNodesOnly(ResbufListNode* first);
