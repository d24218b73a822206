Number= 4
Crane                         1
 0 
 0 
Mason                         2
 0 
 0 
Surveyor                      1
 0 
 0 
Digger                        1
 0 
 0 
Number= 0
