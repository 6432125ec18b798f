# JavaScript: skrypt wykonuje node.
node %s
