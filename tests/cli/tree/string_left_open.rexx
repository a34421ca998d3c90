/* a string left open */
say 'abc
