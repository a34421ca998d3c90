/* a name with a blank */
say (1
